/*
 * Drives an enemy by letting its current state act on the Enemy and hand over through SetState.
 * Idle leads to catching, catching to attack or to a special state the enemy supplies, and attack
 * back to catching. A hit leads to the stagger, which ends in idle.
 */
#include "arena/core/EnemyState.h"

#include "arena/core/Enemy.h"
#include "arena/core/NameTables.h"

namespace Dunmarsh {

void EnemyState::OnHit(Enemy& enemy) { enemy.SetState(Enemy::GOTHIT_STATE); }

// A caller has to return on true: going on with the step could replace DEAD_STATE with a living
// state.
bool EnemyState::DiesNow(Enemy& enemy) {
  if (enemy.HP() > 0) return false;
  enemy.OnDead();
  enemy.SetState(Enemy::DEAD_STATE);
  return true;
}

void GraveBornState::NextState(Enemy& enemy, float deltaTime, Player*) {
  if (DiesNow(enemy)) return;
  enemy.Animate(AnimationName::ENEMY_IDLE, engine::WrapMode::Loop);
  if (enemy.MoveFromGrave(deltaTime)) {
    enemy.SetInGrave(false);
    enemy.SetState(Enemy::IDLE_STATE);
  }
}

void IdleState::NextState(Enemy& enemy, float, Player*) {
  if (DiesNow(enemy)) return;
  enemy.Animate(AnimationName::ENEMY_IDLE, engine::WrapMode::Loop);
  // Both sides are squared: with a range of 10, a squared distance of 99 starts the chase and 100
  // does not.
  if (enemy.GetSqrDistanceFromPlayer() < enemy.DetectionRange() * enemy.DetectionRange())
    enemy.SetState(Enemy::CATCHING_STATE);
}

void CatchingState::NextState(Enemy& enemy, float deltaTime, Player*) {
  if (DiesNow(enemy)) return;
  enemy.FindPath();
  enemy.DoMove(deltaTime);
  enemy.Animate(enemy.RunAnimationName(), engine::WrapMode::Loop);
  // A special state wins over a plain attack, which is tested only when this returns null.
  if (EnemyState* special = enemy.EnterSpecialState(deltaTime))
    enemy.SetState(special);
  else if (enemy.CouldEnterAttackState())
    enemy.SetState(Enemy::ATTACK_STATE);
}

void AttackState::NextState(Enemy& enemy, float, Player*) {
  if (DiesNow(enemy)) return;
  if (enemy.CouldMakeNextAttack())
    enemy.OnAttack();
  else if (enemy.AttackAnimationEnds())
    enemy.Animate(AnimationName::ENEMY_IDLE, engine::WrapMode::Loop);
  enemy.CheckHit();
  // Requires the animation to have ended too, so a player who steps out of range does not cut an
  // attack short.
  if (enemy.GetSqrDistanceFromPlayer() >= enemy.AttackRange() * enemy.AttackRange() && enemy.AttackAnimationEnds())
    enemy.SetState(Enemy::CATCHING_STATE);
}

void GotHitState::NextState(Enemy& enemy, float, Player*) {
  if (DiesNow(enemy)) return;
  enemy.Animate(AnimationName::ENEMY_GOTHIT, engine::WrapMode::Once);
  if (enemy.GotHitAnimationEnds()) enemy.SetState(Enemy::IDLE_STATE);
}

void PatrolState::NextState(Enemy& enemy, float deltaTime, Player*) {
  if (DiesNow(enemy)) return;
  enemy.Patrol(deltaTime);
}

void DeadState::NextState(Enemy& enemy, float, Player*) { enemy.RemoveDeadBodyTimer(); }

}  // namespace Dunmarsh
