#pragma once
// The human tank: its one on-screen button fires and reverses the spin on a press and drives
// while held.
#include "party/tank_race_sport/tanks/TankBody.h"

class TankScript : public TankBody {
  ENGINE_MESSAGES(TankScript, TankBody, {"PlayerButton", &TankScript::PlayerButton},
                  {"PressButton", &TankScript::PressButton}, {"ButtonUp", &TankScript::ButtonUp})

 public:
  void PlayerButton();
  void PressButton();
  void ButtonUp();

  void Update() override;
};
