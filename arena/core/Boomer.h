#pragma once
// Walks up to the player and blows itself up; every death of it bursts.
#include "arena/core/Enemy.h"
#include "arena/core/EnemyState.h"

namespace Dunmarsh {

// Waits for one full "Attack01" loop, then the Boomer explodes. A hit staggers it.
class BoomerExplodeState : public EnemyState {
 public:
  void NextState(Enemy& enemy, float deltaTime, Player* player) override;
};

class Boomer : public Enemy {
 public:
  static EnemyState* EXPLODE_STATE;

  void Init(engine::GameObject* object) override;
  // The self-destruction: the player within 5 m takes attackDamage, the Boomer its own health.
  void OnAttack() override;
  void OnDead() override;
  EnemyState* EnterSpecialState(float deltaTime) override;
  void Explode();

 protected:
  engine::Ref<engine::GameObject> explodeObject;
};

}  // namespace Dunmarsh
