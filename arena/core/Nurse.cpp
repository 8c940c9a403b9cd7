/*
 * Adds a ranged spit attack to the base Enemy. Init sets the ranges and the elite bonuses,
 * CouldEnterAttackState decides whether the player is close and level enough, and OnAttack works
 * out the arc and launches the projectile. DoLogic runs the base logic first, then shouts when the
 * shared timer allows.
 */
#include "arena/core/Nurse.h"

#include <cmath>

#include "arena/core/GameConfig.h"
#include "arena/core/NameTables.h"
#include "arena/core/ProjectileScript.h"
#include "arena/core/ResourceConfigScript.h"
#include "arena/core/TimerManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace Dunmarsh {

bool Nurse::CouldEnterAttackState() {
  if (!target || !enemyTransform) return false;
  // The 10 here repeats attackRange from Init; change both together. Squaring it avoids a root.
  return GetSqrDistanceFromPlayer() < 10 * 10 && std::abs(target->position().y - GetPosition().y) < 2;
}

void Nurse::Init(engine::GameObject* object) {
  Enemy::Init(object);
  ConfigureFrom("Nurse");
  attackRange = 10;
  detectionRange = 150;
  // Has to come before the elite block, which speeds up the clip chosen here.
  RandomRunAnimation();
  if (IsElite) {
    runSpeed += 1.5f;
    attackDamage *= 3;
    if (engine::AnimationState* s = animation ? animation->State(runAnimationName) : nullptr) s->speed = 1.2f;
  }
  TimerManager::GetInstance()->SetTimer(TimerName::NURSE_AUDIO, 12, true);
}

void Nurse::RandomRunAnimation() {
  // 0 to 99: half the nurses get the first clip, a quarter each of the others.
  int r = engine::Random::RangeI(0, 100);
  runAnimationName = r < 50 ? AnimationName::ENEMY_RUN : r < 75 ? AnimationName::ENEMY_RUN01 : AnimationName::ENEMY_RUN02;
}

void Nurse::OnAttack() {
  audio.PlayAudio(AudioName::ATTACK);
  Animate(AnimationName::ENEMY_ATTACK, engine::WrapMode::ClampForever);
  // Noted even when no throw follows, so a missing target still uses up the attack.
  lastAttackTime = engine::Time::time();
  if (!target || !enemyTransform) return;
  enemyTransform->LookAt(target->position());
  engine::Vector3 from = GetPosition();
  engine::Vector3 to(target->position().x, from.y, target->position().z);
  float d = (to - from).magnitude();
  // Straight above or on the very spot there is no throw to aim.
  if (d < 0.01f) return;
  // Horizontal speed is fixed at 12, so the flight lasts t = d / 12. The spit starts 1 above the
  // nurse's position and should land at her own height: 1 + v * t + 0.5 * g * t * t = 0, solved
  // for v. With d = 12 and g = -9.8, t is 1 and v is 3.9.
  float g = engine::Physics::gravity().y;
  float t = d / 12;
  float v = (-0.5f * g * t * t - 1) / t;
  engine::Vector3 velocity = engine::Vector3::up() * v + (to - from).normalized() * 12;
  if (rConfig && rConfig->nurseSalivaProjectile) {
    engine::GameObject* spit = engine::GameObject::Instantiate(
        rConfig->nurseSalivaProjectile.get(), from + engine::Vector3(0, 1, 0), engine::Quaternion::LookRotation(-velocity));
    if (auto* p = spit->GetComponent<ProjectileScript>()) {
      p->dir = velocity;
      p->speed = velocity;
      p->hitForce = 0;
      p->explodeRadius = 2;
      p->SetGunType(WeaponType::NurseSaliva);
      p->damage = attackDamage;
    }
  }
  if (rConfig && rConfig->salivaExplosion)
    engine::GameObject::Instantiate(rConfig->salivaExplosion.get(), from + engine::Vector3(0, 0.5f, 0),
                                    engine::Quaternion::identity());
}

void Nurse::DoLogic(float deltaTime) {
  Enemy::DoLogic(deltaTime);
  TimerManager* timers = TimerManager::GetInstance();
  if (timers->Ready(TimerName::NURSE_AUDIO)) {
    audio.PlayAudio(AudioName::SHOUT);
    timers->Do(TimerName::NURSE_AUDIO);
  }
}

}  // namespace Dunmarsh
