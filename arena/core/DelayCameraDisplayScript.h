#pragma once
// Switches its camera on `delayTime` seconds after it starts.
#include "engine/scene/Component.h"

class DelayCameraDisplayScript : public engine::Behaviour {
 public:
  float delayTime = 0.5f;
  void Start() override;
  void Update() override;

 private:
  float startTime = 0;
};
