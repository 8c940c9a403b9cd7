#pragma once
#include <cstddef>

#include "engine/scene/Component.h"

namespace content {

// Traces a survival world once a second for scripted runs: the time of day, the trees standing,
// the wood lying about, whether the spectator camera is on, and every new chat line as it
// comes. Nothing is traced without a trace.
class WorldProbe : public engine::Behaviour {
 public:
  float interval = 1;
  void Update() override;

 private:
  float lastTime = 0;
  size_t chatSeen = 0;
};

}  // namespace content
