#pragma once
// Tank deathmatch ("TankDeathmatch1", "TankDeathmatch2"): kills by colour over a 120-second
// clock; a hit tank comes back at its colour's spawn point 2 s later under a short shield. It
// writes no points and always ends with the end buttons, also in a tournament.
#include <array>

#include "engine/scene/GameObjectCore.h"
#include "party/hub/PartyGameController.h"

class TankDeathmatchController : public PartyGameController {
  ENGINE_MESSAGES(TankDeathmatchController, PartyGameController, {"Active1", &TankDeathmatchController::Active1},
                  {"Active2", &TankDeathmatchController::Active2}, {"Active3", &TankDeathmatchController::Active3},
                  {"Active4", &TankDeathmatchController::Active4}, {"AnimOff1", &TankDeathmatchController::AnimOff1},
                  {"AnimOff2", &TankDeathmatchController::AnimOff2}, {"AnimOff3", &TankDeathmatchController::AnimOff3},
                  {"AnimOff4", &TankDeathmatchController::AnimOff4}, {"AddRed", &TankDeathmatchController::AddRed},
                  {"AddBlue", &TankDeathmatchController::AddBlue}, {"AddGreen", &TankDeathmatchController::AddGreen},
                  {"AddYellow", &TankDeathmatchController::AddYellow})

 public:
  TankDeathmatchController() {
    MatchLength = 120;
    MenuMapPage = 3;
  }

  std::array<bool, kPartySeats> IsActive{};  // IsActive1..IsActive4
  std::array<engine::Ref<engine::Transform>, kPartySeats> SpawnTransform;
  std::array<engine::Ref<engine::GameObject>, kPartySeats> LightAnimation;

  void AddKill(int seat) {
    if (seat >= 0 && seat < kPartySeats) ++ColorCount[static_cast<size_t>(seat)];
  }
  void AddRed() { AddKill(0); }
  void AddBlue() { AddKill(1); }
  void AddGreen() { AddKill(2); }
  void AddYellow() { AddKill(3); }
  void Active1() { Active(0); }
  void Active2() { Active(1); }
  void Active3() { Active(2); }
  void Active4() { Active(3); }
  void AnimOff1() { AnimOff(0); }
  void AnimOff2() { AnimOff(1); }
  void AnimOff3() { AnimOff(2); }
  void AnimOff4() { AnimOff(3); }

  void Update() override;
  void GameOver() override;

  // The spawn light of a seat.
  static int LightOf(int seat) { return seat == 0 ? 3 : seat == 3 ? 0 : seat; }

 private:
  // The seat's tank: the one of ActivePlayers named after the seat's colour.
  engine::GameObject* TankOf(int seat) const;
  void Active(int seat);
  void AnimOff(int seat);
  bool over_ = false;
};
