#pragma once
// The three-lap car race ("RaceMap1" to "RaceMap6"). "GameMode" 0 is the plain race, whose
// first car to complete lap 3 wins; 1 the elimination race, in which the last car of lap 1 and
// the last car of lap 2 explode. In a tournament every car drives its three laps and the
// finish order gives the points. The cars report their laps here (RaceCarBody).
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObjectCore.h"
#include "party/hub/PartyGameController.h"

class RaceGameController : public PartyGameController {
  ENGINE_MESSAGES(RaceGameController, PartyGameController, {"ResetList", &RaceGameController::ResetList},
                  {"CheckPlayer", &RaceGameController::CheckPlayer},
                  {"FinishLimitReached", &RaceGameController::FinishLimitReached})

 public:
  RaceGameController() {
    endRule = EndRule::Own;
    MenuMapPage = 4;
  }

  std::string PlayerName;  // the car that reported last
  int LastPlayer = 0;
  int NeedPlayersCount = 0;
  int Counter = 0;
  engine::Ref<engine::GameObject> Explosion;  // template
  // Tournament: seconds after the first car completed lap 3 before the match ends without the
  // cars still racing (a human car that never moves would hold it for ever); 0: no limit.
  float FinishLimit = 0;

  // The race mode of this match: the elimination race only outside tournaments, since a
  // tournament needs every car to complete lap 3 and the elimination would stop that.
  bool Elimination() const;

  // A car has crossed the finish at the end of its lap 1 or 2 (elimination race).
  void CheckPlayer();
  void ResetList();
  // The finish limit ran out: the cars that finished take their places, the others the last.
  void FinishLimitReached();

  void Start() override;
  void Update() override;
  // A car has completed lap 3.
  void GameOver() override;

 private:
  // Closes the gates of every car in the race.
  void StopCars();
  // Blows up every car named like the first car of Players, then empties Players.
  void ExplodeFirstOfPlayers();
  void RemovePlayer();
  void TakeOffPlayers(const std::string& name);
  bool InPlayers(const std::string& name) const;
  void ActivateGameOver();
  void TournamentEnd();

  // Reports of cars that were already off Players in the lap being counted (a car that laps
  // another, or a report in the moment between an elimination and ResetList); they count
  // towards the next lap once the list is refilled.
  std::vector<std::string> early_;
  bool over_ = false;
};
