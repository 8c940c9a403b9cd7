#pragma once
#include "engine/scene/Component.h"

namespace content {

// Traces the local character once a second for scripted runs: its place, whether its motor
// stands on the ground, its health, food and water. Nothing is traced without a trace.
class SurvivalProbe : public engine::Behaviour {
 public:
  float interval = 1;
  void Update() override;

 private:
  float lastTime = 0;
};

}  // namespace content
