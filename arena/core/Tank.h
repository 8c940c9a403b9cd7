#pragma once
// The slow bruiser: swings with either hand and, every rushInterval seconds with a clear line,
// charges 5 m past the player, running over the player, other enemies and crates.
#include <vector>

#include "arena/core/Enemy.h"
#include "arena/core/EnemyState.h"

namespace Dunmarsh {

// "Rush01" to its end, shouting; then the rush itself. Hits are ignored in all three.
class RushingStartState : public EnemyState {
 public:
  void NextState(Enemy& enemy, float deltaTime, Player* player) override;
  void OnHit(Enemy&) override {}
};

class RushingState : public EnemyState {
 public:
  void NextState(Enemy& enemy, float deltaTime, Player* player) override;
  void OnHit(Enemy&) override {}
};

class RushingAttackState : public EnemyState {
 public:
  void NextState(Enemy& enemy, float deltaTime, Player* player) override;
  void OnHit(Enemy&) override {}
};

class Tank : public Enemy {
 public:
  static EnemyState* RUSHINGSTART_STATE;
  static EnemyState* RUSHING_STATE;
  static EnemyState* RUSHINGATTACK_STATE;

  void Init(engine::GameObject* object) override;
  // One test per swing, once "Attack01" is past 80 %.
  void CheckHit() override;
  // No burst; the stagger depends on the weapon (always for rockets, laser and lock-on shots).
  void OnHit(const DamageProperty& dp, WeaponType weaponType, bool criticalAttack) override;
  void OnAttack() override;
  // In "Dunmarsh_Arena" the Tank circles the battle's loop points; elsewhere the base search.
  void FindPath() override;
  // Pays no cash, tells no spawn point, never bursts.
  void OnDead() override;
  // The rush start when the interval has passed and the line to its end is clear.
  EnemyState* EnterSpecialState(float deltaTime) override;
  void DoMove(float deltaTime) override;
  // One step of the rush; true when it ends ("Rush03" then plays).
  bool Rush(float deltaTime);
  // The closing blow; true once "Rush03" has finished.
  bool RushAttack(float deltaTime);

  const engine::Vector3& RushingTarget() const { return rushingTarget; }
  float RushingDamage() const { return rushingDamage; }
  float RushingAttackDamage() const { return rushingAttackDamage; }
  float LastRushingTime() const { return lastRushingTime; }
  void SetLastRushingTime(float t) { lastRushingTime = t; }
  int NextPoint() const { return nextPoint; }

 protected:
  // What the rush runs over it passes through: its controller ignores every enemy and crate
  // it was tested against until the rush ends (or the Tank dies).
  void PassThrough(engine::Collider* other);
  void EndPassThrough();
  std::vector<engine::Ref<engine::Collider>> passedThrough;
  engine::Ref<engine::Collider> handCollider;
  engine::Ref<engine::Collider> leftHandCollider;
  bool startAttacking = false;
  float rushingInterval = 0;
  float rushingSpeed = 0;
  float rushingDamage = 0;
  float rushingAttackDamage = 0;
  float lastRushingTime = -99;
  engine::Vector3 rushingTarget;
  bool rushingCollided = false;
  bool rushingAttacked = false;
  bool loopPath = false;
};

}  // namespace Dunmarsh
