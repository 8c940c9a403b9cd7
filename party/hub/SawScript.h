#pragma once
#include "engine/scene/GameObjectCore.h"

class SawScript : public engine::Behaviour {
 public:
  float RotationSpeed = 0;  // degrees per second about the own z axis
  void Update() override;
};
