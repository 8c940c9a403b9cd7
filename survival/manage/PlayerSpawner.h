#pragma once
// A spawn point of the players.
#include <cstdint>

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

class PlayerSpawner : public engine::Behaviour {
 public:
  engine::Vector3 Offset = engine::Vector3(0, 1, 0);
  int32_t Index = -1;
};
