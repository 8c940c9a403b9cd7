#pragma once
// Shoves the loose scene props (layer SCENE_OBJECT) that this object's character controller
// runs into, twenty times the move direction, horizontally.
#include "engine/scene/Component.h"

class FatZombieControllerHitScript : public engine::Behaviour {
 public:
  void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override;
};
