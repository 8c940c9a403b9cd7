#pragma once
// Builds avatar models from the resource registry's templates, for the battle's player and
// the menus' avatar frame.
#include "arena/core/ArenaTypes.h"

namespace engine {
class GameObject;
}

namespace Dunmarsh {

class AvatarFactory {
 public:
  static AvatarFactory* GetInstance();

  // A new instance of the avatar's template at the origin with no rotation; null for a value
  // outside Human..EnegyArmor, or when the registry or its template is missing (logged).
  engine::GameObject* CreateAvatar(AvatarType type) const;

 private:
  AvatarFactory() = default;
};

}  // namespace Dunmarsh
