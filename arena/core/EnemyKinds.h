#pragma once
// Makes the model of an enemy kind; the spawners then bind it to its body.
#include <memory>

#include "arena/core/ArenaTypes.h"
#include "arena/core/Enemy.h"

namespace Dunmarsh {

// Null for a value outside the six kinds.
std::unique_ptr<Enemy> MakeEnemy(EnemyType type);

}  // namespace Dunmarsh
