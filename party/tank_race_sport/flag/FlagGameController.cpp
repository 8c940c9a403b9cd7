/*
 * Runs a two-team match for up to six tanks and keeps several numberings apart: the seat in
 * ActivePlayers, the door that belongs to a tank's name, and the places in Player and AIPlayer.
 * SeatPlayers opens doors and switches tanks on, and StartGame tags them by team. Update and
 * Active then bring a switched-off tank back through its door, with IsActive marking a return
 * under way. GameOver compares the goals and, when IsCups gives 1, stores a winner's points for
 * the results screen.
 */
#include "party/tank_race_sport/flag/FlagGameController.h"

#include "engine/prefs/Prefs.h"
#include "services/AdsControl.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}

}  // namespace

// Where bots play, all six doors open and the bots make the number up to six: two humans get bots
// 0, 1, 3 and 4. A single player gets five bots whatever needBot is, and a count outside 1 to 4
// seats nobody.
FlagGameController::Seating FlagGameController::SeatingOf(int n, int needBot) {
  const std::vector<int> every = {0, 1, 2, 3, 4, 5};
  switch (n) {
    case 1:
      return {every, {0}, {0, 1, 2, 3, 4}};
    case 2:
      return needBot == 1 ? Seating{every, {0, 1}, {0, 1, 3, 4}} : Seating{{0, 3}, {0, 1}, {}};
    case 3:
      return needBot == 1 ? Seating{every, {0, 1, 2}, {0, 1, 3}} : Seating{{0, 3, 5}, {0, 1, 2}, {}};
    case 4:
      return needBot == 1 ? Seating{every, {0, 1, 2, 3}, {0, 3}} : Seating{{0, 2, 3, 5}, {0, 1, 2, 3}, {}};
    default:
      return {};
  }
}

// Holds one letter for each seat in ActivePlayers order, as many as SeatingOf seats tanks. Three
// players give "RBB" without bots and "RBBRRB" with them, which makes three a side.
std::string_view FlagGameController::TeamTable(int n, int needBot) {
  switch (n) {
    case 1:
      return "RRRBBB";
    case 2:
      return needBot == 1 ? "RBRRBB" : "RB";
    case 3:
      return needBot == 1 ? "RBBRRB" : "RBB";
    case 4:
      return needBot == 1 ? "RBBRRB" : "RBBR";
    default:
      return "";
  }
}

// The place in the list is the door number, so "PlayerBlue" gives 3, and the order has to match
// Anim, LightAnimation and SpawnTransform. An unlisted name gives -1, which callers must test
// before indexing.
int FlagGameController::DoorOf(std::string_view name) {
  constexpr std::string_view kDoors[] = {"PlayerRed",  "PlayerOrange", "PlayerYellow",
                                         "PlayerBlue", "PlayerViolet", "PlayerGreen"};
  for (int d = 0; d < kSeats; ++d)
    if (kDoors[d] == name) return d;
  return -1;
}

void FlagGameController::SeatPlayers(const SeatPlan&) {
  Seating seating = SeatingOf(PlayerNumers, NeedBot);
  for (int d : seating.doors)
    if (Anim[static_cast<size_t>(d)]) Anim[static_cast<size_t>(d)]->Play("DoorsSpawnAnimation");
  for (int h : seating.humans) SetActive(Player[static_cast<size_t>(h)], true);
  for (int b : seating.bots) SetActive(AIPlayer[static_cast<size_t>(b)], true);
}

void FlagGameController::StartGame() {
  for (auto& tank : ActivePlayers) SetGate(tank.get(), true);
  std::string_view teams = TeamTable(PlayerNumers, NeedBot);
  // Only the tag changes here. DoorOf reads the name, so a tank keeps its own door whichever team
  // it joins.
  for (size_t seat = 0; seat < teams.size() && seat < ActivePlayers.size(); ++seat)
    if (ActivePlayers[seat]) ActivePlayers[seat]->tag = teams[seat] == 'R' ? "PlayerRed" : "PlayerBlue";
  IsStart = true;
}

void FlagGameController::Update() {
  // The end leaves IsStart set, so the doors go on working after it.
  if (!IsStart) return;
  for (size_t seat = 0; seat < ActivePlayers.size() && seat < kSeats; ++seat) {
    engine::GameObject* tank = ActivePlayers[seat].get();
    // A set IsActive means the return is already scheduled; without this test each frame of the
    // 8-second wait would schedule another.
    if (!tank || tank->activeSelf() || IsActive[seat]) continue;
    int door = DoorOf(tank->name);
    if (door < 0) continue;
    SetActive(LightAnimation[static_cast<size_t>(door)], true);
    if (const auto& spawn = SpawnTransform[static_cast<size_t>(door)]) tank->transform()->SetPosition(spawn->position());
    Invoke("Active" + std::to_string(seat + 1), 8);
    IsActive[seat] = true;
  }
}

void FlagGameController::Active(int seat) {
  if (seat >= static_cast<int>(ActivePlayers.size())) return;
  engine::GameObject* tank = ActivePlayers[static_cast<size_t>(seat)].get();
  // Cleared before the checks below, so an early return does not leave the seat marked as waiting.
  IsActive[static_cast<size_t>(seat)] = false;
  if (!tank) return;
  int door = DoorOf(tank->name);
  if (door < 0) return;
  if (Anim[static_cast<size_t>(door)]) Anim[static_cast<size_t>(door)]->Play("DoorsSpawnAnimation");
  SetActive(LightAnimation[static_cast<size_t>(door)], false);
  tank->SetActive(true);
}

void FlagGameController::ActiveRedFlag() { SetActive(Flag[0], true); }
void FlagGameController::ActiveBlueFlag() { SetActive(Flag[1], true); }

void FlagGameController::GameOver() {
  if (over_) return;
  over_ = true;
  IsGameOver = true;
  SetActive(GameOverPanel, true);
  SetActive(BGMusic, false);
  int cups = IsCups();
  if (cups == 0) Invoke("GetButtons", 2);
  if (cups == 1) Invoke("GetCount", 3);
  size_t seated = ActivePlayers.size();
  // Equal goals match neither branch: no win object is shown and the stored points stay as they
  // were.
  if (RedGoals > BlueGoals) {
    SetActive(WinObject[0], true);
    // The side's second object needs enough tanks, at least 4 for red and 3 for blue. In a match
    // of three, a red win shows one object and a blue win two.
    if (seated > 3) SetActive(WinObject[3], true);
    if (cups == 1) {
      engine::Prefs::SetInt("RedNewCount", 3);
      engine::Prefs::SetInt("BlueNewCount", 0);
    }
  } else if (BlueGoals > RedGoals) {
    SetActive(WinObject[1], true);
    if (seated > 2) SetActive(WinObject[2], true);
    if (cups == 1) {
      engine::Prefs::SetInt("BlueNewCount", 3);
      engine::Prefs::SetInt("RedNewCount", 0);
    }
  }
  for (auto& tank : ActivePlayers) SetGate(tank.get(), false);
  AdsControl::showAds();
}
