#pragma once
#include "engine/scene/GameObject.h"

class DestroyByTime : public engine::Behaviour {
 public:
  float LifeTime = 0;
  void Start() override;
};
