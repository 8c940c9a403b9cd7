/*
 * Supplies the steps that the derived brains call from their own Update: idle sound, the CanThink
 * test, a target choice when there is none, then Wander or Chase. The result is left in
 * PositionTarget; moving the body there is up to the derived brain. The mood lives in aiState and
 * aiTime between calls, and aiTime counts calls rather than seconds, so a mood's length depends on
 * how often the brain thinks.
 */
#include "survival/world/AIBrain.h"

#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "survival/manage/Bastio.h"
#include "survival/world/AIManager.h"
#include "survival/world/CharacterSystem.h"

using engine::Random;
using engine::Time;
using engine::Vector3;

namespace {
// Draws with both ends included, as the moods' ranges are written.
int Between(int low, int high) { return Random::RangeI(low, high + 1); }

// A null target, or one without a DamageManager, counts as dead.
bool Dead(engine::GameObject* target) {
  auto* dm = target ? target->GetComponent<DamageManager>() : nullptr;
  return !dm || !dm->IsAlive || dm->HP == 0;
}
}  // namespace

void AIBrain::Start() {
  if (!character) character = GetComponent<CharacterSystem>();
  positionTemp = transform()->position();
  aiState = 0;
  attackTemp = soundTime = Time::time();
  soundTimeDuration = Random::RangeF(0, IdleSoundDelay);
  if (CharacterSystem* c = character.get()) c->NetID = -1;
}

Vector3 AIBrain::Position() const { return transform()->position(); }

bool AIBrain::CanThink() const {
  CharacterSystem* c = character.get();
  return c && isServer() && c->IsAlive && c->HP > 0;
}

void AIBrain::IdleSound() {
  const float now = Time::time();
  if (now - soundTime <= soundTimeDuration) return;
  if (CharacterSystem* c = character.get()) c->PlayIdleSound();
  // A fresh random wait after each sound keeps characters that started together from sounding in
  // step.
  soundTimeDuration = Random::RangeF(0, IdleSoundDelay);
  soundTime = now;
}

void AIBrain::Attack(const Vector3&) {
  CharacterSystem* c = character.get();
  const float now = Time::time();
  if (!c || now - attackTemp <= AttackDelay) return;
  c->DoDamage();
  c->AttackAnimation();
  attackTemp = now;
}

void AIBrain::Turn() {
  Vector3 d = PositionTarget - Position();
  // Height is ignored so that the body turns only about the vertical; a target straight above or
  // below gives no heading.
  d.y = 0;
  if (d == Vector3::zero()) return;
  const engine::Quaternion look = engine::Quaternion::Euler(0, engine::Quaternion::LookRotation(d).eulerAngles().y, 0);
  transform()->SetRotation(engine::Quaternion::Slerp(transform()->rotation(), look, TurnSpeed * Time::time()));
}

void AIBrain::ChooseTarget(bool livingOnly, bool clearOnUndamageable) {
  AIManager* ai = Bastio::aiManager.get();
  if (!ai) return;
  // The best distance is carried across the tags, so candidates are compared over all lists and
  // not per tag.
  float best = std::numeric_limits<float>::max();
  for (const std::string& tag : TargetTag) {
    TargetCollector* list = ai->FindTargetTag(tag);
    if (!list) continue;
    for (const auto& target : list->Targets) {
      engine::GameObject* go = target.get();
      if (!go || go == gameObject()) continue;
      auto* dm = go->GetComponent<DamageManager>();
      if (!dm) {
        if (clearOnUndamageable) ObjectTarget = nullptr;
        continue;
      }
      if (livingOnly && Dead(go)) continue;
      const float r = (go->transform()->position() - Position()).magnitude();
      // With the default distances of 2 and 20, a target 25 away is taken only in RushMode.
      if (r <= best && (r <= DistanceMoveTo || r <= DistanceAttack || RushMode)) {
        ObjectTarget = go;
        best = r;
      }
    }
  }
}

void AIBrain::NewPatrolPoint() {
  PositionTarget = positionTemp + Vector3(Random::RangeF(-PatrolRange, PatrolRange), 0,
                                          Random::RangeF(-PatrolRange, PatrolRange));
}

void AIBrain::Wander() {
  if (aiState == 0) {
    aiState = 1;
    // A draw of 10 is used up by ten calls, this one included; the eleventh draws the next mood.
    aiTime = Between(10, 199);
    NewPatrolPoint();
  }
  if (aiTime < 1) {
    // One draw in four gives 0, which makes the next call pick a new patrol point.
    aiState = Between(0, 3);
    aiTime = Between(10, 199);
  } else {
    --aiTime;
  }
}

bool AIBrain::Chase(float r, float reach, bool newPatrolOnDrop) {
  engine::GameObject* target = ObjectTarget.get();
  if (Dead(target)) {
    ObjectTarget = nullptr;
    return false;
  }
  // Refreshed on each call, so the goal follows a moving target.
  PositionTarget = target->transform()->position();
  if (aiTime < 1) {
    aiState = Between(0, 3);
    aiTime = Between(10, 99);
  } else {
    --aiTime;
  }
  if (r <= reach) {
    Turn();
    // In moods 1 to 3 a target within reach is only faced, unless BrutalMode is set.
    if (aiState == 0 || BrutalMode) {
      Attack(PositionTarget);
      // True means that an attack was due, even if AttackDelay held the blow back.
      return true;
    }
  } else if (r <= DistanceMoveTo) {
    Turn();
  } else {
    ObjectTarget = nullptr;
    if (aiState == 0) {
      // Leaving mood 0 keeps Wander from picking a patrol point at once; without a new point here,
      // the brain heads for the target's last place.
      aiState = 1;
      aiTime = Between(10, 499);
      if (newPatrolOnDrop) NewPatrolPoint();
    }
  }
  return false;
}
