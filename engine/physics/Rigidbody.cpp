/*
 * Gives each 3D body one interface whether or not it is being simulated. While rec_ is set,
 * velocity, pose and sleep calls go to the shared World3D; otherwise they use the values kept in
 * the component or its transform. Awake registers the body and OnDestroy takes it out again.
 * MovePosition and MoveRotation differ from the velocity setters: they leave a target and a flag
 * behind instead of calling the world.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/detail/World3D.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
detail::World3D& World() { return PhysicsSystem::Instance().world3D(); }
}  // namespace

void Rigidbody::Awake() { World().AddBody(*this); }

void Rigidbody::OnDestroy() {
  // The record may be absent here, and then there is nothing to remove.
  if (rec_) World().RemoveBody(*this);
}

void Rigidbody::SetFreezeRotation(bool freeze) {
  // Works on all three rotation axes together and keeps the position bits. With FreezePositionY
  // and FreezeRotation set the value is 4 + 112 = 116; unfreezing masks it with 14 and leaves 4.
  // An axis that was frozen singly is released too.
  constraints = freeze ? constraints | RigidbodyConstraints::FreezeRotation
                       : constraints & ~RigidbodyConstraints::FreezeRotation;
}

Vector3 Rigidbody::velocity() const { return rec_ ? World().Velocity(*this) : velocity_; }

void Rigidbody::SetVelocity(const Vector3& v) {
  if (rec_)
    World().SetVelocity(*this, v);
  else
    velocity_ = v;
}

Vector3 Rigidbody::angularVelocity() const { return rec_ ? World().AngularVelocity(*this) : angularVelocity_; }

void Rigidbody::SetAngularVelocity(const Vector3& w) {
  if (rec_)
    World().SetAngularVelocity(*this, w);
  else
    angularVelocity_ = w;
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
  if (rec_) return World().PointVelocity(*this, worldPoint);
  // Adds the turning part, angular velocity x offset. At 1 rad/s about y, a point 1 m along x
  // gains (0, 0, -1). The offset is taken from the transform's position.
  return velocity_ + Vector3::Cross(angularVelocity_, worldPoint - transform()->position());
}

Vector3 Rigidbody::centerOfMass() const { return rec_ ? World().CenterOfMass(*this) : centerOfMass_; }

void Rigidbody::SetCenterOfMass(const Vector3& local) {
  // The value and its flag are stored before the world is notified, so the new centre is already
  // in place during that call.
  centerOfMass_ = local;
  customCenterOfMass_ = true;
  if (rec_) World().CenterOfMassChanged(*this);
}

void Rigidbody::ResetCenterOfMass() {
  customCenterOfMass_ = false;
  if (rec_) World().CenterOfMassChanged(*this);
}

// Rotation is applied but scale is not: an unrotated object scaled by 2 with a local centre of (0,
// 1, 0) has it 1 above its position.
Vector3 Rigidbody::worldCenterOfMass() const { return position() + rotation() * centerOfMass(); }

Vector3 Rigidbody::position() const {
  // Starts from the transform's value, which is the answer while there is no record.
  Vector3 p = transform()->position();
  if (rec_) World().Pose(*this, &p, nullptr);
  return p;
}

Quaternion Rigidbody::rotation() const {
  Quaternion q = transform()->rotation();
  if (rec_) World().Pose(*this, nullptr, &q);
  return q;
}

// Goes to the world even without a record: forces given before the body exists wait in the pending
// fields.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) { World().AddForce(*this, force, mode); }

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
  if (rec_)
    World().AddForceAtPosition(*this, force, position, mode);
  else
    AddForce(force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (rec_)
    World().AddTorque(*this, torque, mode);
  else if (mode == ForceMode::VelocityChange)
    angularVelocity_ += torque;
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& position, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
  World().AddExplosionForce(*this, explosionForce, position, explosionRadius, upwardsModifier, mode);
}

void Rigidbody::MovePosition(const Vector3& p) {
  // Just records the target, so a second call before it is used replaces the first. Position and
  // rotation have separate flags and either can be given alone.
  movePosition_ = p;
  hasMovePosition_ = true;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
  moveRotation_ = q;
  hasMoveRotation_ = true;
}

// A body without a record counts as awake.
bool Rigidbody::IsSleeping() const { return rec_ && World().IsSleeping(*this); }

void Rigidbody::Sleep() {
  if (rec_) World().Sleep(*this);
}

void Rigidbody::WakeUp() {
  if (rec_) World().WakeUp(*this);
}

}  // namespace engine
