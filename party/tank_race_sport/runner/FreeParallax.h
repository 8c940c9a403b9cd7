#pragma once
// A background layer of the run: it drifts along its own right axis at the speed its
// controller sets.
#include "engine/scene/GameObjectCore.h"

class FreeParallax : public engine::Behaviour {
 public:
  float Speed = 0;  // units per second
  void Update() override;
};
