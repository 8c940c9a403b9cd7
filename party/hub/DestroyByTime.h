/*
 * Removes its object after a set time.
 */
#pragma once
#include "engine/scene/GameObjectCore.h"

class DestroyByTime : public engine::Behaviour {
 public:
  /* In seconds; read once, in Start. */
  float LifeTime = 0;
  void Start() override;
};
