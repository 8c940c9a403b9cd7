#pragma once
// The pattern's exercise board ("PartyBoard"): a 20-second score match in which the walkers
// pick up coins; each coin taken scores for the walker's colour and the coin moves on to its
// next place. It stands in the tournament set-ups until the mini-games are in.
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "party/hub/PartyGameController.h"

class PartyBoardController : public PartyGameController {
 public:
  PartyBoardController() {
    MatchLength = 20;
    QuieterSource = true;
  }
};

class BoardCoin : public engine::Behaviour {
 public:
  std::vector<engine::Vector3> Places;  // where the coin goes next, in turn
  int Next = 0;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
