/*
 * Watches for tanks that are switched off during play and brings each back through two timed
 * calls: Update moves it to its spawn point and schedules Active, which switches it on and
 * schedules AnimOff to put out the light. Seats are matched by the tank's name, not by its place
 * in ActivePlayers. GameOver ends the match and picks the winners from ColorCount.
 */
#include "party/tank_race_sport/deathmatch/TankDeathmatchController.h"

#include <algorithm>
#include <string>

#include "services/AdsControl.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}

}  // namespace

engine::GameObject* TankDeathmatchController::TankOf(int seat) const {
  for (const auto& tank : ActivePlayers)
    if (tank && PartyRules::SeatOfName(tank->name) == seat) return tank.get();
  return nullptr;
}

void TankDeathmatchController::Update() {
  PartyGameController::Update();
  if (!IsStart) return;
  for (int seat = 0; seat < kPartySeats; ++seat) {
    engine::GameObject* tank = TankOf(seat);
    // IsActive stays set until Active runs, so a tank that is still off is not scheduled again in
    // every frame between.
    if (!tank || tank->activeSelf() || IsActive[static_cast<size_t>(seat)]) continue;
    if (const auto& spawn = SpawnTransform[static_cast<size_t>(seat)]) tank->transform()->SetPosition(spawn->position());
    // The message names count from 1, so seat 0 calls "Active1".
    Invoke("Active" + std::to_string(seat + 1), 2);
    IsActive[static_cast<size_t>(seat)] = true;
  }
}

void TankDeathmatchController::Active(int seat) {
  SetActive(LightAnimation[static_cast<size_t>(LightOf(seat))], true);
  if (engine::GameObject* tank = TankOf(seat)) tank->SetActive(true);
  IsActive[static_cast<size_t>(seat)] = false;
  Invoke("AnimOff" + std::to_string(seat + 1), 1);
}

void TankDeathmatchController::AnimOff(int seat) {
  SetActive(LightAnimation[static_cast<size_t>(LightOf(seat))], false);
}

void TankDeathmatchController::GameOver() {
  // Later calls stop here, so the end buttons are scheduled and the ad requested only once.
  if (over_) return;
  over_ = true;
  IsGameOver = true;
  IsStart = false;
  SetActive(GameOverPanel, true);
  SetActive(BGMusic, false);
  Invoke("GetButtons", 2);
  // Equal leaders all win: kills of 3, 3, 1 and 0 show the objects of seats 0 and 1. A top of 0
  // shows the tie object instead.
  int top = *std::max_element(ColorCount.begin(), ColorCount.end());
  if (top == 0) SetActive(GameOverTie, true);
  else
    for (int c = 0; c < kPartySeats; ++c)
      if (ColorCount[static_cast<size_t>(c)] == top) SetActive(WinObject[static_cast<size_t>(c)], true);
  for (auto& tank : ActivePlayers) SetGate(tank.get(), false);
  AdsControl::showAds();
}
