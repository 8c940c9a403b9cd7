#pragma once
// The sea battle ("SeaBattle"): 60 seconds in which each colour's sling cannon shoots at the
// ships sailing past; a ship of another colour sunk earns the colour 1 point, one of its own
// colour costs 1. Scores may go below 0.
#include "party/hub/PartyGameController.h"

class SeaBattleController : public PartyGameController {
  ENGINE_MESSAGES(SeaBattleController, PartyGameController, {"AddRedPoint", &SeaBattleController::AddRedPoint},
                  {"AddBluePoint", &SeaBattleController::AddBluePoint},
                  {"AddGreenPoint", &SeaBattleController::AddGreenPoint},
                  {"AddYellowPoint", &SeaBattleController::AddYellowPoint},
                  {"DeleteRedPoint", &SeaBattleController::DeleteRedPoint},
                  {"DeleteBluePoint", &SeaBattleController::DeleteBluePoint},
                  {"DeleteGreenPoint", &SeaBattleController::DeleteGreenPoint},
                  {"DeleteYellowPoint", &SeaBattleController::DeleteYellowPoint})

 public:
  SeaBattleController() {
    MatchLength = 60;
    QuieterSource = true;
  }

  void AddRedPoint() { Add(0, 1); }
  void AddBluePoint() { Add(1, 1); }
  void AddGreenPoint() { Add(2, 1); }
  void AddYellowPoint() { Add(3, 1); }
  void DeleteRedPoint() { Add(0, -1); }
  void DeleteBluePoint() { Add(1, -1); }
  void DeleteGreenPoint() { Add(2, -1); }
  void DeleteYellowPoint() { Add(3, -1); }

 private:
  void Add(int seat, int points) { ColorCount[static_cast<size_t>(seat)] += points; }
};
