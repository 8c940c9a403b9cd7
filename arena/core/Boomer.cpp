/*
 * Brings the Boomer into its explode state near the player, where a finished attack animation
 * triggers OnAttack. That hurts the player and then itself, while the visible explosion belongs to
 * OnDead.
 */
#include "arena/core/Boomer.h"

#include "arena/core/GameConfig.h"
#include "arena/core/NameTables.h"
#include "arena/core/Player.h"
#include "arena/core/ResourceConfigScript.h"

namespace Dunmarsh {

namespace {
BoomerExplodeState explode;
}

// One state object serves all Boomers, so it must hold no data of a single enemy.
EnemyState* Boomer::EXPLODE_STATE = &explode;

void BoomerExplodeState::NextState(Enemy& enemy, float, Player*) {
  if (DiesNow(enemy)) return;
  if (enemy.IsAnimationPlayedPercentage(AnimationName::ENEMY_ATTACK, 1)) enemy.OnAttack();
}

void Boomer::Init(engine::GameObject* object) {
  Enemy::Init(object);
  ConfigureFrom("Boomer");
  attackRange = 1.5f;
  detectionRange = 150;
  runAnimationName = AnimationName::ENEMY_RUN;
  if (IsElite) attackDamage *= 1.5f;
  if (rConfig) explodeObject = rConfig->boomerExplosion;
  lastTarget = engine::Vector3();
}

EnemyState* Boomer::EnterSpecialState(float) {
  // Squares are compared: 1.5 * 1.5 = 2.25. Null means no special state to enter.
  if (GetSqrDistanceFromPlayer() >= attackRange * attackRange) return nullptr;
  Animate(AnimationName::ENEMY_ATTACK, engine::WrapMode::Loop);
  return EXPLODE_STATE;
}

void Boomer::OnAttack() {
  audio.PlayAudio(AudioName::ATTACK);
  DamageProperty self;
  self.damage = hp;
  Explode();
  OnHit(self, WeaponType::NoGun, true);
}

void Boomer::Explode() {
  if (player && GetSqrDistanceFromPlayer() < 25) player->OnHit(attackDamage);
}

void Boomer::OnDead() {
  if (explodeObject && enemyObject && enemyObject->activeInHierarchy())
    engine::GameObject::Instantiate(explodeObject.get(), GetPosition(), engine::Quaternion::identity());
  // Set before the base call, so Enemy::OnDead runs with the flag on, whatever caused the death.
  criticalAttacked = true;
  Enemy::OnDead();
}

}  // namespace Dunmarsh
