#pragma once
// Grows its object in to a random size between two limits; never shrinks it.
#include "engine/scene/Component.h"

class ScaleAnimationScript : public engine::Behaviour {
 public:
  float destScaleMax = 0.4f, destScaleMin = 0.2f;
  float scaleSpeed = 1;
  void Start() override;
  void Update() override;
  float DestScale() const { return destScale; }

 private:
  float destScale = 0;
};
