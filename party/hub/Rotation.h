#pragma once
// Turns in its own axes by Axis degrees per second.
#include "engine/core/Vector3.h"
#include "engine/scene/GameObjectCore.h"

class Rotation : public engine::Behaviour {
 public:
  engine::Vector3 Axis = engine::Vector3(0, 1, 0);
  void Update() override;
};
