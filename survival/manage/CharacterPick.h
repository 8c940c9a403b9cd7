#pragma once
// Names the character a pick-up trigger belongs to.
#include "engine/scene/Component.h"

class CharacterSystem;

class CharacterPick : public engine::Behaviour {
 public:
  engine::Ref<CharacterSystem> Player;
};
