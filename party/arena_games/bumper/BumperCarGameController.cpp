/*
 * Feeds balls into the match, takes lives for goals and removes a colour that has none left.
 * TeamGoal, called by a ball, only lowers the counts; a later Update sees the zero and calls
 * KnockOut, which removes the paddle and walls the goal. The order of knock-outs, kept in Names
 * for a cup, becomes the points in Rank. Seats, lives, walls and names share one colour index, and
 * only PlayerLines needs LineOf to translate it.
 */
#include "party/arena_games/bumper/BumperCarGameController.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Runtime.h"
#include "party/arena_games/bumper/BallPlayerscript.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}

}  // namespace

int BumperCarGameController::LineOf(int colour) {
  // The goal lines are held Red, Blue, Yellow, Green.
  constexpr int kLine[] = {0, 1, 3, 2};
  return kLine[colour];
}

void BumperCarGameController::SeatPlayers(const SeatPlan& plan) {
  for (int seat = 0; seat < kPartySeats; ++seat) {
    bool seated = plan.human[seat] || plan.bot[seat];
    if (!seated) {
      // An empty seat without a bot: its goal is walled from the start.
      if (PlayerNumers == 2 || PlayerNumers == 3) SetActive(WallLines[static_cast<size_t>(seat)], true);
      continue;
    }
    if (Player[static_cast<size_t>(seat)]) {
      if (auto* paddle = Player[static_cast<size_t>(seat)]->GetComponent<BallPlayerscript>())
        paddle->IsAIPlayer = plan.bot[seat];
      Player[static_cast<size_t>(seat)]->SetActive(true);
    }
    if (plan.human[seat]) SetActive(JoystickObject[static_cast<size_t>(seat)], true);
    if (CountText[static_cast<size_t>(seat)]) CountText[static_cast<size_t>(seat)]->gameObject()->SetActive(true);
    SetActive(PlayerLines[static_cast<size_t>(LineOf(seat))], true);
  }
}

void BumperCarGameController::Start() {
  PartyGameController::Start();
  // The timer starts partway, so the first ball comes 2.3 - 1.5 = 0.8 s after the match starts.
  timer = 1.5f;
}

void BumperCarGameController::StartGame() {
  // The gate of a paddle is its IsMove, opened through PartyMovable by the base.
  PartyGameController::StartGame();
}

void BumperCarGameController::Update() {
  for (int c = 0; c < kPartySeats; ++c)
    if (CountText[static_cast<size_t>(c)]) CountText[static_cast<size_t>(c)]->text = std::to_string(Lives[static_cast<size_t>(c)]);
  if (IsStart) {
    timer += engine::Time::deltaTime();
    // The timer runs on while four balls are out, so a goal after a long rally can bring the next
    // ball in on the following Update.
    if (timer >= kBallWait && BallCount <= kMaxBalls - 1 && BallPrefab && !BallTransform.empty()) {
      const auto& at = BallTransform[static_cast<size_t>(engine::Random::RangeI(0, static_cast<int>(BallTransform.size())))];
      if (at) engine::GameObject::Instantiate(BallPrefab.get(), at->position(), at->rotation());
      timer = 0;
      ++BallCount;
    }
  }
  PartyGameController::Update();
  for (int c = 0; c < kPartySeats; ++c) {
    // IsOut makes a knock-out happen once, since Lives stays at 0 afterwards. The break allows one
    // per Update: if two colours are at zero, the lower index goes first and the other on the next
    // Update.
    if (Lives[static_cast<size_t>(c)] == 0 && !IsOut[static_cast<size_t>(c)]) {
      KnockOut(c);
      break;
    }
  }
}

void BumperCarGameController::KnockOut(int colour) {
  const std::string name = PartyRules::kPlayerNames[static_cast<size_t>(colour)];
  // A paddle already being destroyed is passed over. If none is found, the goal is still walled
  // and the colour marked out below.
  auto it = std::find_if(Players.begin(), Players.end(),
                         [&](const engine::Ref<engine::GameObject>& p) { return p && !p->IsDestroying() && p->name == name; });
  if (it != Players.end()) {
    engine::GameObject* paddle = it->get();
    if (IsCups() == 1 && !IsRecorded[static_cast<size_t>(colour)]) {
      Names.push_back(name);
      IsRecorded[static_cast<size_t>(colour)] = true;
    }
    if (ExplosionPrefab)
      engine::GameObject::Instantiate(ExplosionPrefab.get(), paddle->transform()->position(), engine::Quaternion::identity());
    engine::Destroy(paddle);
    Vibrate();
  }
  SetActive(PlayerLines[static_cast<size_t>(LineOf(colour))], false);
  SetActive(WallLines[static_cast<size_t>(colour)], true);
  IsOut[static_cast<size_t>(colour)] = true;
}

void BumperCarGameController::TeamGoal(int colour) {
  BallCount = std::max(0, BallCount - 1);
  // The floor at 0 matters because Update tests for exactly 0.
  if (colour >= 0 && colour < kPartySeats) Lives[static_cast<size_t>(colour)] = std::max(0, Lives[static_cast<size_t>(colour)] - 1);
}

void BumperCarGameController::GameOver() {
  for (auto& c : Colliders) SetActive(c, false);
  PartyGameController::GameOver();
}

// No paddles left is a tie, and more than one left gives a result without a winner.
MatchPoints BumperCarGameController::Rank() {
  MatchPoints points;
  if (Players.empty()) {
    points.tie = true;
    return points;
  }
  if (Players.size() != 1 || !Players[0]) return points;
  int winner = PartyRules::SeatOfName(Players[0]->name);
  SetGate(Players[0].get(), false);
  if (winner < 0) return points;
  points.winner[static_cast<size_t>(winner)] = true;
  points.points[static_cast<size_t>(winner)] = 3;
  size_t places = 3;
  if ((PlayerNumers == 2 || PlayerNumers == 3) && NeedBot != 1) places = PlayerNumers == 2 ? 1 : 2;
  // Names runs from the first colour out to the last, so the index is the score: with four seats
  // the losers get 0, 1 and 2 and the winner 3. With two seats and no bots, only the first name is
  // read.
  for (size_t k = 0; k < places && k < Names.size(); ++k) {
    int seat = PartyRules::SeatOfName(Names[k]);
    if (seat >= 0 && seat != winner) points.points[static_cast<size_t>(seat)] = static_cast<int>(k);
  }
  return points;
}
