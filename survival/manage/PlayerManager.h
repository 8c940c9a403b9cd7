#pragma once
// The survival player manager of a game scene.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "survival/world/CharacterSystem.h"

class PlayerManager : public engine::Behaviour {
 public:
  // The local player's character; empty while none plays.
  engine::Ref<CharacterSystem> PlayingCharacter;
};
