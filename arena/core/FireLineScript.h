#pragma once
// A pooled tracer of the hitscan guns: flies from beginPos toward endPos and hides itself near
// the end point.
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

class FireLineScript : public engine::Behaviour {
 public:
  engine::Vector3 beginPos, endPos;  // set by the gun for each shot
  float speed = 100;                 // units per second

  void Start() override;
  void Update() override;

 private:
  float startTime = 0;
  float deltaTime = 0;
};
