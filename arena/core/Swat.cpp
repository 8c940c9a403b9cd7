/*
 * Runs a ranged enemy whose attack is a thrown bomb instead of a blow. OnAttack starts the swing
 * and clears `attacked`; CheckHit then polls that swing and lets one bomb go, handing it
 * attackDamage to deal later. The target, the distance to the player and the animation helpers
 * come from Enemy.
 */
#include "arena/core/Swat.h"

#include <cmath>

#include "arena/core/CopBombScript.h"
#include "arena/core/GameConfig.h"
#include "arena/core/NameTables.h"
#include "arena/core/ResourceConfigScript.h"
#include "arena/core/TimerManager.h"
#include "engine/core/Clock.h"

namespace Dunmarsh {

bool Swat::CouldEnterAttackState() {
  if (!target || !enemyTransform) return false;
  return GetSqrDistanceFromPlayer() < 14 * 14 && std::abs(target->position().y - GetPosition().y) < 2;
}

void Swat::Init(engine::GameObject* object) {
  Enemy::Init(object);
  ConfigureFrom("Swat");
  // Set after ConfigureFrom, so these ranges stand whatever it loaded. The elite bonuses come last
  // because they build on the speed and damage already in place.
  attackRange = 14;
  detectionRange = 150;
  RandomRunAnimation();
  if (IsElite) {
    runSpeed += 2;
    attackDamage *= 1.5f;
    if (engine::AnimationState* s = animation ? animation->State(runAnimationName) : nullptr) s->speed = 1.2f;
  }
  TimerManager::GetInstance()->SetTimer(TimerName::NURSE_AUDIO, 12, true);
}

void Swat::OnAttack() {
  audio.PlayAudio(AudioName::ATTACK);
  Animate(AnimationName::ENEMY_ATTACK, engine::WrapMode::ClampForever);
  if (target && enemyTransform) enemyTransform->LookAt(target->position());
  attacked = false;
  lastAttackTime = engine::Time::time();
}

void Swat::CheckHit() {
  if (attacked || !IsAnimationPlayedPercentage(AnimationName::ENEMY_ATTACK, 0.6f)) return;
  // Spent before the checks below, so a swing without a target or a bomb prefab throws nothing and
  // is not tried again.
  attacked = true;
  if (!target || !enemyTransform || !rConfig || !rConfig->copBomb) return;
  engine::Vector3 from = GetPosition();
  engine::Vector3 to(target->position().x, from.y, target->position().z);
  float d = (to - from).magnitude();
  // The sideways part of the throw is 5, so t is d / 5, and v divides by t: a target straight
  // above or below has to be refused. With d = 10 and gravity -10, t is 2 and v is (-1 + 10) / 2 =
  // 4.5.
  if (d < 0.01f) return;
  float g = engine::Physics::gravity().y;
  float t = d / 5;
  float v = (-1 - 0.25f * g * t * t) / t;
  engine::Vector3 velocity = engine::Vector3::up() * v + (to - from).normalized() * 5;
  engine::GameObject* bomb = engine::GameObject::Instantiate(rConfig->copBomb.get(), from + engine::Vector3(0, 1, 0),
                                                             engine::Quaternion::LookRotation(-velocity));
  if (auto* script = bomb->GetComponent<CopBombScript>()) script->damage = attackDamage;
  if (auto* body = bomb->GetComponent<engine::Rigidbody>()) body->AddForce(velocity, engine::ForceMode::Impulse);
}

void Swat::DoLogic(float deltaTime) {
  Enemy::DoLogic(deltaTime);
  TimerManager* timers = TimerManager::GetInstance();
  if (timers->Ready(TimerName::NURSE_AUDIO)) {
    audio.PlayAudio(AudioName::SHOUT);
    timers->Do(TimerName::NURSE_AUDIO);
  }
}

}  // namespace Dunmarsh
