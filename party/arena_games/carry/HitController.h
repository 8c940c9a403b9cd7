#pragma once
// Shows a carry player knocked down by a car: the player goes, its fallen figure lies in its
// place for 1.5 s, then the player comes back where it fell. It lives on an object of its own,
// since the player's object is switched off meanwhile.
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/scene/GameObjectCore.h"

class HitController : public engine::Behaviour {
  ENGINE_MESSAGES(HitController, engine::Behaviour, {"PlayerActive", &HitController::PlayerActive})

 public:
  static constexpr float kDownTime = 1.5f;
  engine::Ref<engine::GameObject> Player;
  engine::Ref<engine::GameObject> StickmanPrefab;
  std::shared_ptr<engine::AudioClip> HitSound, CarHitSound;

  void StickmanHit() { KnockDown(HitSound); }
  void StickmanHitMoney() { KnockDown(CarHitSound); }
  void PlayerActive();

  bool IsDown() const { return down_; }

 private:
  void KnockDown(const std::shared_ptr<engine::AudioClip>& sound);
  bool down_ = false;
};
