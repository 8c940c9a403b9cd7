#pragma once
// Moves its object along its path for ever, looping.
#include "party/hub/PathFollower.h"

class MoveOnPath : public PathFollower {
 public:
  void Update() override { Follow(); }
};
