/*
 * Serves the survival scenes as their host bridge: Awake prepares the record flags and the time
 * scale, then queries the host, and the overrides apply its answers to the preferences and
 * GlobalValue.
 */
#include "services/Service_Zombie.h"

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/host/HostActivity.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Runtime.h"
#include "services/GlobalValue.h"
#include "engine/prefs/Prefs.h"
#include "services/ShowGold.h"

Service_Zombie* Service_Zombie::OfMainCamera() {
  engine::GameObject* camera = engine::Runtime::Current().MainCameraObject();
  return camera ? camera->GetComponent<Service_Zombie>() : nullptr;
}

void Service_Zombie::Awake() {
  GlobalValue::LoadRecordNumber();
  engine::Time::SetTimeScale(1);
  // The time scale is set before this test, so it becomes 1 in the editor too, where the host
  // queries are skipped.
  if (InEditor) return;
  CallVideoAppeared();
  CallCommentAppeared();
}

void Service_Zombie::CallShowPhoneShake(int amount) {
  order_num3 = amount;
  engine::Host::Call("show_Phone_Vibrator", {amount});
}

void Service_Zombie::GrantVideo(int code) {
  switch (code) {
    case 9:
      engine::Prefs::AddInt("Gold", 100);
      // Updategold reads the "Gold" preference, so it must follow AddInt; with no display bound
      // the 100 gold is still credited.
      if (Gold) Gold->Updategold();
      break;
    default:
      if (!RunVideoGrant(code)) engine::Debug::LogWarning("video reward " + std::to_string(code) + " has no grant");
      break;
  }
}

void Service_Zombie::GrantComment(int order) {
  if (order == 1)
    engine::Prefs::AddInt(GlobalValue::coin, 5000);
  else if (order == 2)
    GlobalValue::SetRecordFlag(6);
}

void Service_Zombie::OnPercent(int value) { GlobalValue::SetGetNoTest_BL(value); }

void Service_Zombie::OnShowAdsLevel(int value) { GlobalValue::SetGetShowAdsLevel(value); }
