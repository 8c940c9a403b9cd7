#pragma once
// Throws a timed bomb at the player from up to 14 m.
#include "arena/core/Enemy.h"

namespace Dunmarsh {

class Swat : public Enemy {
 public:
  // Within 14 m and less than 2 m above or below the player.
  bool CouldEnterAttackState() override;
  void Init(engine::GameObject* object) override;
  // The throw leaves at 60 % of the swing.
  void CheckHit() override;
  void OnAttack() override;
  void DoLogic(float deltaTime) override;
  void RandomRunAnimation() { runAnimationName = "Run"; }
};

}  // namespace Dunmarsh
