#pragma once
// The kit's first-person player kind: it stays after death and drops its items as a backpack.
#include "engine/core/Quaternion.h"
#include "survival/world/CharacterSystem.h"

class PlayerCharacter : public CharacterSystem {
 public:
  PlayerCharacter() = default;
  PlayerCharacter(const PlayerCharacter&) = default;

  bool ToggleFlashlight = false;
  engine::SyncVar<engine::Quaternion> CameraRotation{this, engine::Quaternion::identity()};

  void OnThisThingDead() override;
  void PlayAttackAnimation(bool attacking, int attacktype) override;
  void PlayMoveAnimation(float magnitude) override;

 protected:
  void StartStep() override;
  void FrameStep() override;
};
