#pragma once
// Makes the laser beam shimmer: its x scale swings between two limits.
#include "engine/scene/Component.h"

class LaserTrembleScript : public engine::Behaviour {
 public:
  float minScaleX = 0.01f;
  float maxScaleX = 0.02f;
  float scaleSpeed = 0.1f;

  void Update() override;

 private:
  bool increasing = false;
};
