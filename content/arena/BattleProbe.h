#pragma once
// Traces the state of a battle once a second for scripted runs: the player's place, the live
// enemies and how far the nearest one is. Nothing is traced when the run has no trace.
#include "engine/scene/Component.h"

namespace content {

class BattleProbe : public engine::Behaviour {
 public:
  float interval = 1;
  void Update() override;

 private:
  float lastTime = 0;
};

}  // namespace content
