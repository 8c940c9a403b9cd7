/*
 * Turns a kind into a new model that the caller owns and must bind with Init before use. The
 * switch has no default, so compilers can warn when a kind added to the enum has no case here.
 */
#include "arena/core/EnemyKinds.h"

#include "arena/core/Boomer.h"
#include "arena/core/Hunter.h"
#include "arena/core/Nurse.h"
#include "arena/core/Swat.h"
#include "arena/core/Tank.h"
#include "arena/core/Zombie.h"

namespace Dunmarsh {

std::unique_ptr<Enemy> MakeEnemy(EnemyType type) {
  switch (type) {
    case EnemyType::E_ZOMBIE: return std::make_unique<Zombie>();
    case EnemyType::E_NURSE: return std::make_unique<Nurse>();
    case EnemyType::E_TANK: return std::make_unique<Tank>();
    case EnemyType::E_HUNTER: return std::make_unique<Hunter>();
    case EnemyType::E_BOOMER: return std::make_unique<Boomer>();
    case EnemyType::E_SWAT: return std::make_unique<Swat>();
  }
  return nullptr;
}

}  // namespace Dunmarsh
