#pragma once
// A survival human character.
#include "engine/prefs/Prefs.h"
#include "engine/scene/Routine.h"
#include "survival/world/CharacterSystem.h"

class HumanCharacter : public CharacterSystem {
  ENGINE_MESSAGES(HumanCharacter, CharacterSystem, {"Invulneravel", &HumanCharacter::Invulneravel})

 public:
  // Five seconds in which ray attacks do not resolve ("INVULNERAVEL" below 1).
  engine::Routine Invulneravel() {
    engine::Prefs::SetInt("INVULNERAVEL", 0);
    co_await engine::WaitForSeconds(5);
    engine::Prefs::SetInt("INVULNERAVEL", 1);
  }
};
