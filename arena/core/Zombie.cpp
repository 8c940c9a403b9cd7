/*
 * Specialises the general enemy with its own values, run animation and melee hit. Init scales the
 * configured values by difficulty and then by elite status. In an attack, OnAttack starts the
 * swing and re-arms the hit, and CheckHit lands it at most once when hand and player bounds meet.
 */
#include "arena/core/Zombie.h"

#include "arena/core/GameConfig.h"
#include "arena/core/GameScene.h"
#include "arena/core/NameTables.h"
#include "arena/core/Player.h"
#include "arena/core/TimerManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace Dunmarsh {

void Zombie::Init(engine::GameObject* object) {
  // Runs first so that the values set below replace any the base assigns.
  Enemy::Init(object);
  const MonsterConfig* conf = gConfig ? gConfig->GetMonsterConfig("Zombie") : nullptr;
  float hpFactor = gameScene ? gameScene->GetDifficultyHpFactor() : 1;
  float damageFactor = gameScene ? gameScene->GetDifficultyDamageFactor() : 1;
  if (conf) {
    hp = conf->hp * hpFactor;
    attackDamage = conf->damage * damageFactor;
    attackFrequency = conf->attackRate;
    runSpeed = conf->walkSpeed;
    lootCash = conf->lootCash;
  }
  attackRange = 1.5f;
  detectionRange = 150;
  if (engine::Transform* hand = enemyTransform ? enemyTransform->Find(BoneName::ENEMY_HAND) : nullptr)
    handCollider = hand->gameObject()->GetComponent<engine::Collider>();
  RandomRunAnimation();
  // Follows RandomRunAnimation because the speed-up looks the state up by runAnimationName. The
  // factors stack on difficulty: hp 100 with factor 2 becomes 200, then 300.
  if (IsElite) {
    hp *= 1.5f;
    runSpeed += 2;
    attackDamage *= 2;
    if (engine::AnimationState* s = animation ? animation->State(runAnimationName) : nullptr) s->speed = 1.5f;
  }
  lastTarget = engine::Vector3();
  TimerManager::GetInstance()->SetTimer(TimerName::ZOMBIE_AUDIO, 8, true);
}

void Zombie::RandomRunAnimation() {
  int r = engine::Random::RangeI(0, 10);
  // Elites ignore the roll and keep the plain run, as do rolls 0 to 6; 7, 8 and the rest each pick
  // a variant.
  if (IsElite || r <= 6)
    runAnimationName = AnimationName::ENEMY_RUN;
  else if (r == 7)
    runAnimationName = AnimationName::ENEMY_RUN01;
  else if (r == 8)
    runAnimationName = AnimationName::ENEMY_RUN02;
  else
    runAnimationName = AnimationName::ENEMY_RUN03;
}

void Zombie::OnAttack() {
  audio.PlayAudio(AudioName::ATTACK);
  Animate(AnimationName::ENEMY_ATTACK, engine::WrapMode::ClampForever);
  attacked = false;
  lastAttackTime = engine::Time::time();
}

void Zombie::CheckHit() {
  // No hit counts before 40% of the swing has played. A miss leaves attacked false, so later calls
  // in the same swing can still connect.
  if (attacked || !IsAnimationPlayedPercentage(AnimationName::ENEMY_ATTACK, 0.4f)) return;
  engine::Collider* body = player ? player->GetCollider() : nullptr;
  if (!body || !handCollider) return;
  if (handCollider->bounds().Intersects(body->bounds())) {
    player->OnHit(attackDamage);
    attacked = true;
  }
}

void Zombie::DoLogic(float deltaTime) {
  Enemy::DoLogic(deltaTime);
  TimerManager* timers = TimerManager::GetInstance();
  // The timer's name carries no zombie's identity, so zombies share one shout timer instead of
  // each keeping its own.
  if (timers->Ready(TimerName::ZOMBIE_AUDIO)) {
    audio.PlayAudio(AudioName::SHOUT);
    timers->Do(TimerName::ZOMBIE_AUDIO);
  }
}

}  // namespace Dunmarsh
