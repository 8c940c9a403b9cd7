#pragma once
// Spins its object about its own axes, stepped every 0.03 s or more.
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

class RotateByTimeScript : public engine::Behaviour {
 public:
  engine::Vector3 rotateSpeed{0, 45, 0};  // degrees per second
  void Update() override;

 private:
  float deltaTime = 0;
};
