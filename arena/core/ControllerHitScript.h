#pragma once
// Shoves the light enemies (zombies, nurses) with a free body that this object's character
// controller runs into.
#include "engine/scene/Component.h"

class ControllerHitScript : public engine::Behaviour {
 public:
  void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override;
};
