#pragma once
// Destroys its object `life` seconds after it started.
#include "engine/scene/Component.h"

class RemoveTimerScript : public engine::Behaviour {
 public:
  float life = 1;
  void Start() override;
  void Update() override;

 private:
  float createdTime = 0;
};
