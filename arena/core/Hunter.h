#pragma once
// Leaps at the player from 8 to 15 m away, now and then looking around first.
#include "arena/core/Enemy.h"
#include "arena/core/EnemyState.h"

namespace Dunmarsh {

// In the air until the landing clip ends; hits are ignored.
class JumpState : public EnemyState {
 public:
  void NextState(Enemy& enemy, float deltaTime, Player* player) override;
  void OnHit(Enemy&) override {}
};

// Two seconds of "Idle01" facing the player, then a jump when in reach, else the chase.
class LookAroundState : public EnemyState {
 public:
  void NextState(Enemy& enemy, float deltaTime, Player* player) override;
};

class Hunter : public Enemy {
 public:
  static EnemyState* JUMP_STATE;
  static EnemyState* LOOKAROUND_STATE;

  void Init(engine::GameObject* object) override;
  // The landing blow after a jump, else the swing at 60 %.
  void CheckHit() override;
  // No burst; hits by the saw or the rifle within 0.3 s of the last do not stagger.
  void OnHit(const DamageProperty& dp, WeaponType weaponType, bool criticalAttack) override;
  void OnAttack() override;
  // Pays no cash, tells no spawn point, never bursts.
  void OnDead() override;
  EnemyState* EnterSpecialState(float deltaTime) override;
  void DoMove(float deltaTime) override;
  // The base step; a dead Hunter falls.
  void DoLogic(float deltaTime) override;

  // More than 5.5 s since the last jump and 8 m < distance to the player < 15 m.
  bool ReadyForJump() const;
  void StartJump();
  // One step of the jump; true once "JumpEnd01" has played to its end.
  bool Jump(float deltaTime);

  bool JumpEnded() const { return jumpended; }
  const engine::Vector3& Speed() const { return speed; }
  float LastRushingTime() const { return lastRushingTime; }
  void SetLastRushingTime(float t) { lastRushingTime = t; }
  float LookAroundStartTime() const { return lookAroundStartTime; }
  void SetLookAroundStartTime(float t) { lookAroundStartTime = t; }
  float RushingDamage() const { return rushingDamage; }

 protected:
  engine::Ref<engine::Collider> handCollider;
  float rushingDamage = 0;
  float lastRushingTime = -99;
  engine::Vector3 speed;
  bool jumpended = false;
  float lookAroundStartTime = 0;
};

}  // namespace Dunmarsh
