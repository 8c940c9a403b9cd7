#pragma once
// Base of the damage carriers that must remember who released them (projectiles, explosions,
// thrown objects). The server sets both values when it spawns the carrier.
#include <cstdint>

#include "engine/net/NetworkBehaviour.h"

class DamageBase : public engine::NetworkBehaviour {
 public:
  engine::SyncVar<int32_t> OwnerID{this, 0};   // network id of the character that released it
  engine::SyncVar<uint8_t> OwnerTeam{this, 0};  // that character's team
};
