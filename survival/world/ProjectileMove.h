#pragma once
// Flies its object straight ahead for two seconds.
#include "engine/scene/Component.h"

class ProjectileMove : public engine::Behaviour {
 public:
  float Speed = 100;  // units per second

  void Start() override;
  void FixedUpdate() override;
};
