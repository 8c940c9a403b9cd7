#include "party/tank_race_sport/soccer/SoccerGameController.h"

#include <string>

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}

void Place(const engine::Ref<engine::GameObject>& go, const engine::Ref<engine::Transform>& at) {
  if (go && at) go->transform()->SetPosition(at->position());
}

}  // namespace

void SoccerGameController::Start() {
  RedGoals = BlueGoals = 0;
  PartyGameController::Start();
  SetTransform();
}

void SoccerGameController::SetTransform() {
  for (size_t seat = 0; seat < kPartySeats; ++seat) Place(Player[seat], Gametransform[seat]);
  Place(AiPlayer[0], Gametransform[1]);
  Place(BallObject, Gametransform[4]);
  for (auto& celebration : GoalAnimation) SetActive(celebration, false);
  SetActive(BallObject, true);
}

void SoccerGameController::StartGame() {
  PartyGameController::StartGame();
  Invoke("Referi", 0.5f);
}

void SoccerGameController::Referi() {
  if (!Source) return;
  Source->volume = 0.8f;
  if (ReferiSound) Source->PlayOneShot(ReferiSound);
}

void SoccerGameController::Goal(int team) {
  if (IsGameOver) return;
  if (Source) {
    Source->volume = 0.45f;
    if (GoalSound) Source->PlayOneShot(GoalSound);
  }
  SetActive(GoalAnimation[static_cast<size_t>(team)], true);
  int goals = team == 0 ? ++RedGoals : ++BlueGoals;
  for (auto& text : team == 0 ? RedGoalsText : BlueGoalsText)
    if (text) text->text = std::to_string(goals);
  SetActive(BallObject, false);
  if (goals < kWinningGoals) {
    Invoke("SetTransform", 2.5f);
    Invoke("Referi", 2.7f);
  } else {
    time = 0;
    GameOver();
  }
}

MatchPoints SoccerGameController::Rank() {
  int winner = RedGoals > BlueGoals ? 0 : BlueGoals > RedGoals ? 1 : -1;
  MatchPoints points = PartyRules::TeamResult(winner);
  // A draw is worth nothing and writes no key; the results screen reads an unwritten key as 0,
  // since it deletes each key once it has added it.
  points.tieZeros = false;
  // The second banner of a side only when its second seat plays.
  size_t seated = ActivePlayers.size();
  if (winner == 0) points.winner[3] = seated >= 4;
  if (winner == 1) points.winner[2] = seated >= 3;
  return points;
}
