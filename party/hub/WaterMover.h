#pragma once
// Moves up its own up direction and goes after LifeTime seconds.
#include "engine/scene/GameObjectCore.h"

class WaterMover : public engine::Behaviour {
 public:
  float Speed = 0;
  float LifeTime = 35;
  void Start() override;
  void Update() override;
};
