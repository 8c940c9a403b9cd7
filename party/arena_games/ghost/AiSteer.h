#pragma once
// The second copy of the steering core: the same fields and operations, always with its step
// sounds. Nothing calls it and it does nothing per step; it takes its body and audio source
// when created.
#include "party/arena_games/ghost/SteeringCore.h"

class AiSteer : public SteeringCore {
 public:
  void Awake() override { TakeParts(); }
};
