/*
 * Connects the arena scenes to the host bridge: start-up loads the record flags and queries the
 * host, and the grant overrides turn answer codes into coins or revives, or pass them to
 * RunVideoGrant. Both revive routes meet in Revive, which hands the work to the callback set
 * through SetReviveGrant. Until one is registered, a revive only logs a warning.
 */
#include "services/Service.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/host/HostActivity.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Runtime.h"
#include "services/GlobalValue.h"

Service* Service::OfMainCamera() {
  engine::GameObject* camera = engine::Runtime::Current().MainCameraObject();
  return camera ? camera->GetComponent<Service>() : nullptr;
}

void Service::Awake() {
  GlobalValue::LoadRecordNumber();
  if (!engine::Prefs::HasKey("Lname")) engine::Prefs::SetString("Lname", gameObject()->name);
  instance = this;
  // In the editor start-up ends here, after the preferences and `instance` are set, so neither
  // host query is sent.
  if (InEditor) return;
  CallVideoAppeared();
  CallCommentAppeared();
}

void Service::CallShowPhoneShake(int amount) { engine::Host::Call("show_Phone_Vibrator", {amount}); }

void Service::GameExit() {
  const std::string& scene = engine::SceneManager::GetActiveSceneName();
  if (scene == "MapUI")
    engine::SceneManager::LoadScene(GlobalValue::UITpyeAppear() == 1 ? "StartMenuUI" : "StartMenuUI1");
  else if (scene == "StartMenuUI" || scene == "StartMenuUI1")
    engine::Host::Call("gameExit");
}

void Service::LL() { Revive(false); }

void Service::Revive(bool count) {
  if (reviveGrant_)
    reviveGrant_(count);
  else
    engine::Debug::LogWarning("arena revive granted with no arena; nothing to revive");
}

void Service::GrantVideo(int code) {
  switch (code) {
    case 1:
      engine::Prefs::AddInt(GlobalValue::coin, 500);
      break;
    case 4:
      Revive(true);
      break;
    default:
      // Codes without a case of their own are offered to RunVideoGrant, and the warning appears
      // only when it returns false.
      if (!RunVideoGrant(code)) engine::Debug::LogWarning("video reward " + std::to_string(code) + " has no grant");
      break;
  }
}

void Service::GrantComment(int order) {
  if (order == 1) {
    engine::Prefs::AddInt(GlobalValue::coin, 5000);
    GlobalValue::SetRecordFlag(6);
  } else if (order == 2) {
    GlobalValue::SetRecordFlag(6);
  }
}
