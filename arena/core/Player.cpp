#include "arena/core/Player.h"

#include <algorithm>

namespace Dunmarsh {

void Player::GetHealed(int point) { hp = std::min(std::max(hp + static_cast<float>(point), 0.0f), maxHp); }

}  // namespace Dunmarsh
