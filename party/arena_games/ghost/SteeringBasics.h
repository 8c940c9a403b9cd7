#pragma once
// The steering core of the infection game's bot survivors; the match opens and closes its
// gate. IsNotMyAI silences the step sounds (the audio source is then not taken).
#include "party/arena_games/ghost/SteeringCore.h"
#include "party/hub/PartyGameController.h"

class SteeringBasics : public SteeringCore, public PartyMovable {
 public:
  bool IsNotMyAI = false;

  void SetMoveGate(bool open) override { IsSMove = open; }
  void Awake() override { TakeParts(); }

 protected:
  bool PlaysSteps() const override { return !IsNotMyAI; }
};
