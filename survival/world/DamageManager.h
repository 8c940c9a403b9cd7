#pragma once
// Base of everything that takes damage in the survival mode.
#include <cstdint>

#include "engine/scene/Component.h"

class DamageManager : public engine::Behaviour {
 public:
  // The networked health; setting it sets the health.
  uint8_t NetworkHP = 100;

  // Asks the server to respawn this character in its team at that spawn point index; -1 or
  // any index outside the spawn points picks one at random.
  virtual void ReSpawn(int spawner);
};
