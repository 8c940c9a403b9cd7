/*
 * Each physics step compares the travel of the two wheels and lifts the body over the more
 * compressed one.
 */
#include "survival/world/AntiRoll.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObjectCore.h"

float AntiRoll::Travel(const engine::WheelCollider& wheel) {
  engine::WheelHit hit;
  if (!wheel.GetGroundHit(hit) || wheel.suspensionDistance <= 0) return 1;
  return (-wheel.transform()->InverseTransformPoint(hit.point).y - wheel.radius) / wheel.suspensionDistance;
}

void AntiRoll::FixedUpdate() {
  engine::WheelCollider* left = WheelL.get();
  engine::WheelCollider* right = WheelR.get();
  auto* body = GetComponent<engine::Rigidbody>();
  if (!left || !right || !body) return;
  // Travel 0.2 left and 0.7 right gives -2500: the left side is pushed up, the right side down,
  // each only while its wheel is grounded.
  const float force = (Travel(*left) - Travel(*right)) * antiRoll;
  if (left->isGrounded())
    body->AddForceAtPosition(left->transform()->up() * -force, left->transform()->position());
  if (right->isGrounded())
    body->AddForceAtPosition(right->transform()->up() * force, right->transform()->position());
}
