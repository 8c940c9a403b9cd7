#include "arena/core/PlayerState.h"

#include "arena/core/Player.h"

namespace Dunmarsh {

void PlayerState::OnHit(Player& player, float /*damage*/) {
  if (player.GetHp() <= 0) player.OnDead();
}

}  // namespace Dunmarsh
