#pragma once
// Sumo ("Sumo"): players push each other off the ring into the water; the last one on it wins.
// The bots are the seat objects themselves, flagged as bots.
#include "party/hub/PartyGameController.h"

class SumoGameController : public PartyGameController {
 public:
  SumoGameController() { endRule = EndRule::LastStanding; }

 protected:
  void SeatBot(int seat) override;
};
