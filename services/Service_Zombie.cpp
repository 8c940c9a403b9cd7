#include "services/Service_Zombie.h"

#include "engine/core/Clock.h"
#include "engine/host/HostActivity.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "services/GlobalValue.h"
#include "services/PrefsAdd.h"
#include "services/ShowGold.h"
#include "survival/manage/Bastio.h"
#include "survival/world/CharacterSystem.h"

namespace {

CharacterSystem* PlayingCharacter() {
  PlayerManager* manager = Bastio::playerManager.get();
  return manager ? manager->PlayingCharacter.get() : nullptr;
}

}  // namespace

Service_Zombie* Service_Zombie::OfMainCamera() {
  engine::GameObject* camera = engine::Runtime::Current().MainCameraObject();
  return camera ? camera->GetComponent<Service_Zombie>() : nullptr;
}

void Service_Zombie::Awake() {
  GlobalValue::LoadRecordNumber();
  engine::Time::SetTimeScale(1);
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
      AddToIntPref("Gold", 100);
      if (Gold) Gold->Updategold();
      break;
    case 10:
      if (CharacterSystem* character = PlayingCharacter()) character->ReSpawn(-1);
      break;
    case 11:
      if (CharacterSystem* character = PlayingCharacter()) character->NetworkHP = 100;
      break;
    default: break;
  }
}

void Service_Zombie::GrantComment(int order) {
  if (order == 1)
    AddToIntPref(GlobalValue::coin, 5000);
  else if (order == 2)
    GlobalValue::SetRecordFlag(6);
}

void Service_Zombie::OnPercent(int value) { GlobalValue::SetGetNoTest_BL(value); }

void Service_Zombie::OnShowAdsLevel(int value) { GlobalValue::SetGetShowAdsLevel(value); }
