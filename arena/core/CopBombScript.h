#pragma once
// The Swat's thrown bomb: explodes `explodeTime` seconds after it was thrown and hurts the
// player within `radius` when no wall stands between them.
#include "engine/scene/Component.h"

class CopBombScript : public engine::Behaviour {
 public:
  float explodeTime = 4;
  float radius = 5;
  float damage = 20;

  void Start() override;
  void Update() override;

 private:
  float startTime = 0;
  bool exploded = false;
};
