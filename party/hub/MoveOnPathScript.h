#pragma once
// Moves its object along its path once IsMove is set (by its HazardTrigger or the scene).
#include "party/hub/PathFollower.h"

class MoveOnPathScript : public PathFollower {
 public:
  bool IsMove = false;
  void Update() override {
    if (IsMove) Follow();
  }
};
