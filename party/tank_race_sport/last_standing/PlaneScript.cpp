/*
 * Start gives the plane its one push and rolls the drop delay. Trigger contacts then set
 * IsPosition, and Update counts WaitTime up to that delay, drops a box and clears both for the
 * next zone.
 */
#include "party/tank_race_sport/last_standing/PlaneScript.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"

void PlaneScript::Start() {
  if (auto* body = GetComponent<engine::Rigidbody2D>()) {
    engine::Vector3 r = transform()->right();
    body->AddForce(engine::Vector2(r.x, r.y) * ForcePower, engine::ForceMode2D::Impulse);
  }
  // Rolled once, so a plane uses the same delay in each zone it crosses.
  RandomCount = engine::Random::RangeF(0.1f, 0.5f);
}

void PlaneScript::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject()->CompareTag("SpawnPos")) IsPosition = true;
  if (other.gameObject()->CompareTag("Finish")) engine::Object::Destroy(gameObject());
}

void PlaneScript::Update() {
  if (!IsPosition) return;
  WaitTime += engine::Time::deltaTime();
  if (WaitTime < RandomCount) return;
  if (BoxPrefab && SpawnTransform)
    engine::GameObject::Instantiate(BoxPrefab.get(), SpawnTransform->position(), engine::Quaternion::identity());
  WaitTime = 0;
  IsPosition = false;
}
