#include "party/hub/MenuController.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "services/Service.h"

void MenuController::Awake() { instance = this; }

bool MenuController::IsUnlockKey(std::string_view name) {
  static constexpr std::string_view kKeys[] = {"BombGame", "Tanks",    "RunAnte",     "RacingCar", "FootBall",
                                               "SeaBattle", "TanBall", "Colors",      "NinjaGame", "ChickenGame",
                                               "Mora",     "PushBady", "BankGame"};
  for (std::string_view key : kKeys)
    if (key == name) return true;
  return false;
}

void MenuController::VideoRewarded() {
  if (itemToUnlock) {
    const std::string& name = itemToUnlock->name;
    if (IsUnlockKey(name) && !engine::Prefs::HasKey(name)) engine::Prefs::SetString(name, name);
  }
  itemToUnlock.Reset();
}

void MenuController::RegisterHostRewards() {
  Service::SetVideoGrant(3, [] {
    if (instance)
      instance->VideoRewarded();
    else
      engine::Debug::LogWarning("party unlock granted with no party menu open; nothing unlocked");
  });
}
