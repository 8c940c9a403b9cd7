#pragma once
#include "engine/scene/Component.h"

namespace content {

// Traces every AI character once a second for scripted runs: its place, hit points, whether it
// lives and whom it is after. Nothing is traced without a trace.
class FightProbe : public engine::Behaviour {
 public:
  float interval = 1;
  void Update() override;

 private:
  float lastTime = 0;
};

}  // namespace content
