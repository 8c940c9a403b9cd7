#pragma once
// The effect object of a fuel can: made where the character uses the can, it offers its fuel
// once, when it starts, to the nearest car within reach, and removes itself.
#include "engine/scene/Component.h"

class FuelApplying : public engine::Behaviour {
 public:
  float FuelPlus = 100;   // the fuel offered
  float MinDistance = 2;  // farthest car served

  void Start() override;
};
