#pragma once
// The enemies' shared states. A state holds no data: everything lives in the Enemy, and one
// instance of each state serves every enemy. Each step first checks the health: at 0 or less
// the enemy dies (OnDead) and enters DEAD_STATE.
namespace Dunmarsh {

class Enemy;
class Player;

class EnemyState {
 public:
  virtual ~EnemyState() = default;
  // One step of `enemy`; may set its next state.
  virtual void NextState(Enemy& enemy, float deltaTime, Player* player) = 0;
  // A hit in this state: staggers into GOTHIT_STATE unless the state overrides it.
  virtual void OnHit(Enemy& enemy);

 protected:
  // True (and the enemy dead) when its health is gone.
  static bool DiesNow(Enemy& enemy);
};

class GraveBornState : public EnemyState {
 public:
  void NextState(Enemy& enemy, float deltaTime, Player* player) override;
};

class IdleState : public EnemyState {
 public:
  void NextState(Enemy& enemy, float deltaTime, Player* player) override;
};

class CatchingState : public EnemyState {
 public:
  void NextState(Enemy& enemy, float deltaTime, Player* player) override;
};

class GotHitState : public EnemyState {
 public:
  void NextState(Enemy& enemy, float deltaTime, Player* player) override;
};

class PatrolState : public EnemyState {
 public:
  void NextState(Enemy& enemy, float deltaTime, Player* player) override;
};

class AttackState : public EnemyState {
 public:
  void NextState(Enemy& enemy, float deltaTime, Player* player) override;
};

class DeadState : public EnemyState {
 public:
  void NextState(Enemy& enemy, float deltaTime, Player* player) override;
  void OnHit(Enemy&) override {}
};

}  // namespace Dunmarsh
