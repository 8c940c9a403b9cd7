/*
 * Each physics step FleeUnit takes the ghost from the sensor, asks Flee for an acceleration and
 * hands it to SteeringBasics, which moves and turns the body.
 */
#include "party/arena_games/ghost/Flee.h"

#include "engine/core/Clock.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "party/arena_games/ghost/SteeringBasics.h"
#include "party/hub/GameObjectSens.h"

engine::Vector3 Flee::GetSteering(const engine::Vector3& targetPosition) {
  engine::Vector3 own = transform()->position();
  engine::Vector3 a = own - targetPosition;
  a.z = 0;
  if (a.magnitude() <= panicDist) {
    Timer = 0;
  } else {
    float dt = engine::Time::fixedDeltaTime();
    Timer += dt;
    // Timer is cleared only inside the panic distance, so once past 0.5 s the drift repeats on
    // every step out there.
    if (Timer >= 0.5f) {
      float u1 = engine::Random::RangeF(0.5f, 1), u2 = engine::Random::RangeF(0.5f, 1);
      float s = engine::Random::RangeF(MoveSpeed * u1, MoveSpeed * u2);
      transform()->SetRotation(engine::Quaternion::Euler(0, 0, engine::Mathf::Atan2(-own.y, -own.x) * 57.29578f));
      engine::Vector2 next = engine::Vector2::MoveTowards({own.x, own.y}, {0, 0}, s * dt);
      transform()->SetPosition({next.x, next.y, own.z});
    }
  }
  return GiveMaxAccel(a);
}

void FleeUnit::FixedUpdate() {
  auto* sensor = GetComponent<GameObjectSens>();
  if (sensor) Puck = sensor->Puck;
  if (Puck) target = Puck->transform();
  if (!target) return;
  auto* flee = GetComponent<Flee>();
  auto* steering = GetComponent<SteeringBasics>();
  if (!flee || !steering) return;
  // Scaling the position pushes the flee point outward from the origin: a ghost at (2, 0) is fled
  // as if it stood at (3, 0).
  engine::Vector3 a = flee->GetSteering(target->position() * 1.5f);
  steering->Steer(a);
  steering->LookWhereYoureGoing();
}
