#pragma once
// The ball-defence match: four goals, one per colour, each guarded by a paddle; balls come in
// one after another and a ball in a goal costs that colour one of its five lives. A colour out
// of lives loses its paddle and its goal is walled; the last paddle wins. Bots play the seats'
// own paddles.
#include <array>
#include <string>
#include <vector>

#include "party/hub/PartyGameController.h"

class BumperCarGameController : public PartyGameController {
 public:
  static constexpr int kLives = 5;
  static constexpr float kBallWait = 2.3f;
  static constexpr int kMaxBalls = 4;
  std::array<int, kPartySeats> Lives{kLives, kLives, kLives, kLives};  // RedCount..YellowCount
  std::array<engine::Ref<engine::Text>, kPartySeats> CountText;
  std::array<engine::Ref<engine::GameObject>, kPartySeats> PlayerLines;  // Red, Blue, Yellow, Green
  std::array<engine::Ref<engine::GameObject>, kPartySeats> WallLines;
  std::vector<engine::Ref<engine::GameObject>> Colliders;
  engine::Ref<engine::GameObject> BallPrefab;
  std::vector<engine::Ref<engine::Transform>> BallTransform;
  engine::Ref<engine::GameObject> ExplosionPrefab;
  int BallCount = 0;
  float timer = 0;
  std::array<bool, kPartySeats> IsOut{};       // IsRed..IsYellow
  std::array<bool, kPartySeats> IsRecorded{};  // IsRedTrue..IsYellowTrue

  BumperCarGameController() {
    endRule = EndRule::LastStanding;
    QuieterSource = true;
  }

  void Start() override;
  void StartGame() override;
  void Update() override;
  void GameOver() override;

  // A ball entered the goal of that colour.
  void TeamGoal(int colour);

 protected:
  void SeatPlayers(const SeatPlan& plan) override;
  MatchPoints Rank() override;

 private:
  void KnockOut(int colour);
  static int LineOf(int colour);
};
