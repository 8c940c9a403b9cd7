/*
 * Wraps a Box2D body for the component. Each call looks the b2Body up again through World2D and
 * falls back to stored velocities or the transform when there is none. Angles and angular
 * velocities are in degrees on this side and radians in Box2D, so they are converted on every
 * crossing. Move targets are only stored here, with a flag each.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/detail/World2D.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
detail::World2D& World() { return PhysicsSystem::Instance().world2D(); }
using detail::B2;
}  // namespace

void Rigidbody2D::Awake() { World().AddBody(*this); }

void Rigidbody2D::OnDestroy() {
  if (rec_) World().RemoveBody(*this);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  // The constraint bits are combined as plain integers, so the position bits pass through
  // unchanged.
  int c = static_cast<int>(constraints);
  c = freeze ? c | static_cast<int>(RigidbodyConstraints2D::FreezeRotation)
             : c & ~static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
  constraints = static_cast<RigidbodyConstraints2D>(c);
}

Vector2 Rigidbody2D::velocity() const {
  // Both a missing record and a null from Body lead to the stored value.
  if (b2Body* b = rec_ ? World().Body(*this) : nullptr) return Vector2(b->GetLinearVelocity().x, b->GetLinearVelocity().y);
  return velocity_;
}

void Rigidbody2D::SetVelocity(const Vector2& v) {
  if (b2Body* b = rec_ ? World().Body(*this) : nullptr) {
    b->SetLinearVelocity(B2(v));
    // A zero velocity does not wake a sleeping body, so stopping one that already rests leaves it
    // asleep.
    if (v.sqrMagnitude() > 0) b->SetAwake(true);
  } else {
    velocity_ = v;
  }
}

float Rigidbody2D::angularVelocity() const {
  if (b2Body* b = rec_ ? World().Body(*this) : nullptr) return b->GetAngularVelocity() * Mathf::Rad2Deg;
  return angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (b2Body* b = rec_ ? World().Body(*this) : nullptr) {
    // 180 degrees per second reaches Box2D as about 3.14 radians per second.
    b->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
    if (degreesPerSecond != 0) b->SetAwake(true);
  } else {
    angularVelocity_ = degreesPerSecond;
  }
}

Vector2 Rigidbody2D::position() const {
  if (b2Body* b = rec_ ? World().Body(*this) : nullptr) return Vector2(b->GetPosition().x, b->GetPosition().y);
  Vector3 p = transform()->position();
  return Vector2(p.x, p.y);
}

float Rigidbody2D::rotation() const {
  if (b2Body* b = rec_ ? World().Body(*this) : nullptr) return b->GetAngle() * Mathf::Rad2Deg;
  return detail::World2D::AngleOf(transform()->rotation()) * Mathf::Rad2Deg;
}

void Rigidbody2D::AddForce(const Vector2& force, ForceMode2D mode) {
  b2Body* b = rec_ ? World().Body(*this) : nullptr;
  if (!b) {
    // With no Box2D body an impulse becomes velocity at once: (4, 0) on a mass of 2 adds (2, 0).
    // The mass test avoids dividing by zero.
    if (mode == ForceMode2D::Impulse && mass > 0) velocity_ += force / mass;
    return;
  }
  // An impulse changes the velocity immediately, while a force is gathered by Box2D and acts over
  // the next step. The true argument wakes the body, since Box2D ignores forces on a sleeping one.
  if (mode == ForceMode2D::Impulse)
    b->ApplyLinearImpulseToCenter(B2(force), true);
  else
    b->ApplyForceToCenter(B2(force), true);
}

void Rigidbody2D::AddRelativeForce(const Vector2& force, ForceMode2D mode) {
  // Turns the vector from the body's axes to the world's: at a rotation of 90 degrees, (1, 0)
  // becomes (0, 1).
  float a = rotation() * Mathf::Deg2Rad;
  float c = std::cos(a), s = std::sin(a);
  AddForce(Vector2(c * force.x - s * force.y, s * force.x + c * force.y), mode);
}

void Rigidbody2D::AddForceAtPosition(const Vector2& force, const Vector2& position, ForceMode2D mode) {
  b2Body* b = rec_ ? World().Body(*this) : nullptr;
  if (!b) {
    AddForce(force, mode);
    return;
  }
  // Box2D takes the position as a world point and derives the torque from its offset to the centre
  // of mass.
  if (mode == ForceMode2D::Impulse)
    b->ApplyLinearImpulse(B2(force), B2(position), true);
  else
    b->ApplyForce(B2(force), B2(position), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  b2Body* b = rec_ ? World().Body(*this) : nullptr;
  if (!b) return;
  if (mode == ForceMode2D::Impulse)
    b->ApplyAngularImpulse(torque, true);
  else
    b->ApplyTorque(torque, true);
}

void Rigidbody2D::MovePosition(const Vector2& p) {
  // Kept until taken up later; a further call before then overwrites the target.
  movePosition_ = p;
  hasMovePosition_ = true;
}

void Rigidbody2D::MoveRotation(float angle) {
  moveRotation_ = angle;
  hasMoveRotation_ = true;
}

bool Rigidbody2D::IsSleeping() const {
  b2Body* b = rec_ ? World().Body(*this) : nullptr;
  // Without a Box2D body this is false, so IsAwake reports true.
  return b && !b->IsAwake();
}

void Rigidbody2D::Sleep() {
  // Box2D also clears the velocities and gathered forces of a body it puts to sleep.
  if (b2Body* b = rec_ ? World().Body(*this) : nullptr) b->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
  if (b2Body* b = rec_ ? World().Body(*this) : nullptr) b->SetAwake(true);
}

}  // namespace engine
