#pragma once
// Spits a lobbed projectile at the player from up to 10 m.
#include "arena/core/Enemy.h"

namespace Dunmarsh {

class Nurse : public Enemy {
 public:
  // Within 10 m and less than 2 m above or below the player.
  bool CouldEnterAttackState() override;
  void Init(engine::GameObject* object) override;
  void OnAttack() override;
  void DoLogic(float deltaTime) override;
  void RandomRunAnimation();
};

}  // namespace Dunmarsh
