#pragma once
// The gravity-flip run ("SampleScene", "RunMap2" to "RunMap4"): the camera scrolls right over
// the track with two background layers, and runners that fall behind or touch deadly objects
// die. A single match ends at the first finish or when one runner is left; in a tournament it
// ends once every runner has finished or fallen, and the points follow the finishing order,
// then the dying order.
#include <array>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/scene/GameObjectCore.h"
#include "party/hub/PartyGameController.h"
#include "party/tank_race_sport/runner/FreeParallax.h"

class RunGameController : public PartyGameController {
  ENGINE_MESSAGES(RunGameController, PartyGameController, {"MoveCamera", &RunGameController::MoveCamera},
                  {"FinishGame", &RunGameController::FinishGame},
                  {"AddNameWinner", &RunGameController::AddNameWinner},
                  {"AddNameLuser", &RunGameController::AddNameLuser})

 public:
  RunGameController() {
    endRule = EndRule::Own;
    MenuMapPage = 2;
  }

  int TournamentPlayerNumers = 0;
  int TournamentPlayerCount = 0;
  std::array<engine::Ref<FreeParallax>, 2> FP;
  float Movespeed = 0;
  engine::Ref<engine::GameObject> StartLaval;
  std::vector<engine::Ref<engine::Animation>> Anim;
  std::vector<engine::Ref<engine::Animation>> AnimList;
  engine::Vector3 StartPos, EndPos;
  std::string FinishName;
  std::vector<std::string> names;
  std::vector<std::string> NamesWinner;
  std::vector<std::string> NamesLuser;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void StartGame() override;
  void MoveCamera();

  // Called by the runners.
  void FinishGame();
  void AddNameWinner(const std::string& name);
  void AddNameLuser(const std::string& name);

  // One runner or none left (IGameOver).
  void GameOver() override;
  // Someone crossed the finish line.
  void GetFinish();
  // The tournament end, once every runner is accounted for; runs once.
  void TournamentCount();

 protected:
  void SeatBot(int seat) override;

 private:
  void SetLayerSpeeds(float first, float second);
  void DropGone();
  // Shows the colour's banner, writes its points unless it is marked, and marks a winner.
  void Award(const std::string& name, int points);
  bool tournamentEnded_ = false;
};
