#pragma once
// A networked survival character.
#include "survival/world/DamageManager.h"

class CharacterSystem : public DamageManager {};
