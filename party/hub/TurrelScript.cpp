/*
 * Splits the work between two callbacks: FixedUpdate refreshes Puck and turns the turret, while
 * Update reads Puck and fires when the timer allows.
 */
#include "party/hub/TurrelScript.h"

#include "engine/core/Clock.h"
#include "engine/core/Mathf.h"
#include "party/hub/Sense.h"

void TurrelScript::Update() {
  ShhotTimer += engine::Time::deltaTime();
  // The timer runs on while there is no target, so a turret that has waited past ShootTime fires
  // as soon as one appears.
  if (ShhotTimer < ShootTime || (IsNeedRotation && !Puck)) return;
  for (auto& muzzle : LaserTransform) {
    if (!muzzle || !LaserPrefab) continue;
    if (engine::GameObject* shot =
            engine::GameObject::Instantiate(LaserPrefab.get(), muzzle->position(), muzzle->rotation()))
      shot->name = gameObject()->name;
  }
  ShhotTimer = 0;
}

void TurrelScript::FixedUpdate() {
  if (!IsNeedRotation) return;
  Sense* sense = CheckTarget ? CheckTarget->GetComponent<Sense>() : nullptr;
  Puck = sense ? sense->Puck : engine::Ref<engine::Rigidbody2D>();
  if (!Puck) return;
  targetPosition = Puck->transform()->position();
  engine::Vector3 d = targetPosition - transform()->position();
  // The angle is measured from the x axis, so d = (0, 2) gives 90 degrees. The Slerp below covers
  // only a fraction of the remaining turn each step, 2.6 % for a step of 0.02 s, so the turning
  // slows as it closes in.
  float a = engine::Mathf::Atan2(d.y, d.x) * engine::Mathf::Rad2Deg;
  transform()->SetRotation(engine::Quaternion::Slerp(transform()->rotation(), engine::Quaternion::Euler(0, 0, a),
                                                     1.3f * engine::Time::deltaTime()));
}
