#include "services/Service.h"

#include "arena/core/GameApp.h"
#include "arena/core/GameScene.h"
#include "arena/core/GameState.h"
#include "arena/core/Player.h"
#include "arena/menus/CashPanel.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/host/HostActivity.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "party/hub/MenuController.h"
#include "services/GlobalValue.h"
#include "services/PrefsAdd.h"

Service* Service::OfMainCamera() {
  engine::GameObject* camera = engine::Runtime::Current().MainCameraObject();
  return camera ? camera->GetComponent<Service>() : nullptr;
}

void Service::Awake() {
  GlobalValue::LoadRecordNumber();
  if (!engine::Prefs::HasKey("Lname")) engine::Prefs::SetString("Lname", gameObject()->name);
  instance = this;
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
  Dunmarsh::GameScene* battle = Dunmarsh::GameApp::GetInstance()->GetGameScene();
  Dunmarsh::Player* player = battle ? battle->GetPlayer() : nullptr;
  if (!player) {
    engine::Debug::LogWarning("arena revive granted with no battle player; nothing to revive");
    return;
  }
  player->GetHealed(static_cast<int>(player->GetMaxHp()));
  if (count) ++player->reviveIndex;
  for (const char* name : {"GameRevive_BG", "GameReviveBtn", "GameRevive_txt", "NoReviveBtn"})
    if (engine::GameObject* go = engine::GameObject::Find(std::string("Canvas/") + name)) go->SetActive(false);
  engine::Time::SetTimeScale(1);
}

namespace {

// Cash granted in the menus is saved at once, as cash packs are: the arena's progress lives
// only in the save file, which the start menu's CONTINUE and the pause QUIT read back. In a
// battle the save waits for the battle's own end, so a quit battle still leaves no trace.
void SaveGrantedCash() {
  Dunmarsh::GameApp* app = Dunmarsh::GameApp::GetInstance();
  if (!app->GetGameScene()) app->Save();
}

}  // namespace

void Service::GrantVideo(int code) {
  switch (code) {
    case 1:
      AddToIntPref(GlobalValue::coin, 500);
      break;
    case 2: {
      Dunmarsh::GameState& state = Dunmarsh::GameApp::GetInstance()->GetGameState();
      state.AddCash(5000);
      // A cash panel of no screen, given the new total; screens refresh their own panels.
      CashPanel panel;
      panel.SetCash(state.GetCash());
      SaveGrantedCash();
      break;
    }
    case 3:
      if (MenuController::instance)
        MenuController::instance->VideoRewarded();
      else
        engine::Debug::LogWarning("party unlock granted with no party menu open; nothing unlocked");
      break;
    case 4:
      Revive(true);
      break;
    case 5:
      Dunmarsh::GameApp::GetInstance()->GetGameState().VideoBuy();
      SaveGrantedCash();
      break;
    case 6:
      Dunmarsh::GameApp::GetInstance()->GetGameState().VideoBuy1();
      SaveGrantedCash();
      break;
    case 7:
      Dunmarsh::GameApp::GetInstance()->GetGameState().VideoUpgradeWeaponOK();
      SaveGrantedCash();
      break;
    case 8:
      Dunmarsh::GameApp::GetInstance()->GetGameState().VideoUpgradeArmorOK();
      SaveGrantedCash();
      break;
    default: break;
  }
}

void Service::GrantComment(int order) {
  if (order == 1) {
    AddToIntPref(GlobalValue::coin, 5000);
    GlobalValue::SetRecordFlag(6);
  } else if (order == 2) {
    GlobalValue::SetRecordFlag(6);
  }
}
