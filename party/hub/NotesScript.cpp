/*
 * Launches the note once, at its start.
 */
#include "party/hub/NotesScript.h"

#include "engine/core/Random.h"

void NotesScript::Start() {
  if (!rb) rb = GetComponent<engine::Rigidbody2D>();
  // Turned before right is read, so the push follows the new angle: at 30 degrees and speed 50 it
  // is about (43.3, 25).
  transform()->SetRotation(engine::Quaternion::Euler(0, 0, engine::Random::RangeF(-50, 50)));
  if (rb) {
    engine::Vector3 right = transform()->right();
    rb->AddForce(engine::Vector2(right.x, right.y) * speed, engine::ForceMode2D::Impulse);
  }
}
