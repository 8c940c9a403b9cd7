#pragma once
// One hit: the argument of the messages "OnHit", "OnHitTest" and "DirectDamage".
#include <cstdint>

#include "engine/core/Vector3.h"

struct DamagePackage {
  engine::Vector3 Position;   // where the hit landed
  engine::Vector3 Direction;  // direction of the hit
  engine::Vector3 Normal;     // surface normal at the hit
  uint8_t Damage = 0;
  int32_t ID = -1;            // network id of the attacker (-1 for world objects)
  uint8_t Team = 0;           // team of the attacker
  uint8_t DamageType = 0;     // kind of damage, set by the sender
};
