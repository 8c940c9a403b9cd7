#pragma once
// The avatars' names and descriptions, indexed by AvatarType, and the loading-screen tips.
#include <array>

#include "arena/core/ArenaTypes.h"

namespace Dunmarsh {

struct AvatarInfo {
  static const std::array<const char*, kAvatarCount> AVATAR_NAME;
  static const std::array<const char*, kAvatarCount> AVATAR_INFO;
  static const std::array<const char*, 39> TIPS_INO;
};

}  // namespace Dunmarsh
