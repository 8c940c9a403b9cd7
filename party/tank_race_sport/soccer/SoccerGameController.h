#pragma once
// Soccer ("Soccer"): Red (seats 0 and 3) against Blue (seats 1 and 2), 120 seconds or first to
// three goals; with one human the blue side is a bot. A goal pauses play for a new kick-off.
#include <array>
#include <memory>
#include <vector>

#include "engine/scene/GameObjectCore.h"
#include "party/hub/PartyGameController.h"

class SoccerGameController : public PartyGameController {
  ENGINE_MESSAGES(SoccerGameController, PartyGameController, {"SetTransform", &SoccerGameController::SetTransform},
                  {"Referi", &SoccerGameController::Referi}, {"RedGoal", &SoccerGameController::RedGoal},
                  {"BlueGoal", &SoccerGameController::BlueGoal})

 public:
  static constexpr int kWinningGoals = 3;

  SoccerGameController() {
    MatchLength = 120;
    QuieterSource = true;
    ResultsScene = "TournamentSceneVS";
  }

  int RedGoals = 0, BlueGoals = 0;
  std::vector<engine::Ref<engine::Text>> RedGoalsText, BlueGoalsText;
  std::array<engine::Ref<engine::Transform>, 5> Gametransform;  // seats 0-3 (1 also the bot), 4 the ball
  engine::Ref<engine::GameObject> BallObject;
  std::array<engine::Ref<engine::GameObject>, 2> GoalAnimation;  // Red scored, Blue scored
  std::shared_ptr<engine::AudioClip> GoalSound, ReferiSound;

  void RedGoal() { Goal(0); }
  void BlueGoal() { Goal(1); }
  void SetTransform();
  void Referi();

  void Start() override;
  void StartGame() override;

 protected:
  MatchPoints Rank() override;

 private:
  void Goal(int team);
};
