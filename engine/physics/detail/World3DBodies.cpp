// What Rigidbody asks of the 3D world: velocities, forces, poses and sleep.
#include "engine/physics/detail/Geometry.h"
#include "engine/physics/detail/World3D.h"
#include "engine/scene/Transform.h"

namespace engine::detail {

// Reads and changes the motion, pose and sleep of a Rigidbody through its Bullet body. Apart from
// CenterOfMassChanged, the methods first go through Body, which flushes pending changes when the
// record is dirty, fetches the record again afterwards because the earlier pointer may be out of
// date, and yields null if there is no Bullet object. On null, the getters and setters fall back
// to values kept in the Rigidbody or its transform. Forces and torques skip kinematic bodies and
// wake the others.
BodyRec* World3D::Body(const Rigidbody& rb) {
  BodyRec* b = rb.rec_.get();
  if (b && b->dirty) Flush();
  b = rb.rec_.get();
  return b && b->object ? b : nullptr;
}

Vector3 World3D::Velocity(const Rigidbody& rb) {
  BodyRec* b = Body(rb);
  return b ? Ev(b->rigid()->getLinearVelocity()) : rb.velocity_;
}

void World3D::SetVelocity(Rigidbody& rb, const Vector3& v) {
  BodyRec* b = Body(rb);
  if (!b) {
    rb.velocity_ = v;
    return;
  }
  b->rigid()->setLinearVelocity(Bt(v));
  // A zero velocity does not wake the body, so clearing the motion of a sleeping body leaves it
  // asleep.
  if (v.sqrMagnitude() > 0) b->rigid()->activate(true);
}

Vector3 World3D::AngularVelocity(const Rigidbody& rb) {
  BodyRec* b = Body(rb);
  return b ? Ev(b->rigid()->getAngularVelocity()) : rb.angularVelocity_;
}

void World3D::SetAngularVelocity(Rigidbody& rb, const Vector3& w) {
  BodyRec* b = Body(rb);
  if (!b) {
    rb.angularVelocity_ = w;
    return;
  }
  b->rigid()->setAngularVelocity(Bt(w));
  if (w.sqrMagnitude() > 0) b->rigid()->activate(true);
}

Vector3 World3D::PointVelocity(const Rigidbody& rb, const Vector3& point) {
  BodyRec* b = Body(rb);
  if (!b) return rb.velocity_ + Vector3::Cross(rb.angularVelocity_, point - rb.transform()->position());
  btRigidBody* r = b->rigid();
  // Bullet expects the point relative to the centre of mass and adds the spin: with angular
  // velocity (0, 0, 1) and an offset of (1, 0, 0), the point gains (0, 1, 0).
  return Ev(r->getVelocityInLocalPoint(Bt(point) - r->getCenterOfMassPosition()));
}

Vector3 World3D::CenterOfMass(const Rigidbody& rb) {
  BodyRec* b = Body(rb);
  return b ? b->com : rb.centerOfMass_;
}

void World3D::CenterOfMassChanged(Rigidbody& rb) {
  // Marking is enough here: the next call that goes through Body flushes before it reads the
  // record.
  if (BodyRec* b = rb.rec_.get()) MarkDirty(*b);
}

void World3D::Pose(const Rigidbody& rb, Vector3* position, Quaternion* rotation) {
  BodyRec* b = Body(rb);
  if (!b) {
    if (position) *position = rb.transform()->position();
    if (rotation) *rotation = rb.transform()->rotation();
    return;
  }
  const btTransform& frame = b->rigid()->getWorldTransform();
  Quaternion q = Eq(frame.getRotation());
  // Bullet's frame sits at the centre of mass, so the rotated offset is taken off to get the
  // transform's position. An unrotated frame at (0, 3, 0) with com (0, 1, 0) gives (0, 2, 0).
  if (position) *position = Ev(frame.getOrigin()) - q * b->com;
  if (rotation) *rotation = q;
}

void World3D::AddForce(Rigidbody& rb, const Vector3& f, ForceMode mode) {
  BodyRec* b = Body(rb);
  if (!b) {
    // Without a body, impulses and velocity changes go straight into the stored velocity, while
    // forces and accelerations add up in separate fields because one depends on mass and the other
    // does not.
    switch (mode) {
      case ForceMode::Force: rb.pendingForce_ += f; break;
      case ForceMode::Acceleration: rb.pendingAcceleration_ += f; break;
      case ForceMode::Impulse:
        if (rb.mass > 0) rb.velocity_ += f / rb.mass;
        break;
      case ForceMode::VelocityChange: rb.velocity_ += f; break;
    }
    return;
  }
  if (b->kinematic) return;
  btRigidBody* r = b->rigid();
  switch (mode) {
    case ForceMode::Force: r->applyCentralForce(Bt(f)); break;
    case ForceMode::Acceleration: r->applyCentralForce(Bt(f * b->mass)); break;
    case ForceMode::Impulse: r->applyCentralImpulse(Bt(f)); break;
    // Setting the velocity directly bypasses Bullet's linear factor, so it is applied here to keep
    // frozen axes still.
    case ForceMode::VelocityChange: r->setLinearVelocity(r->getLinearVelocity() + Bt(f) * r->getLinearFactor()); break;
  }
  r->activate(true);
}

void World3D::AddForceAtPosition(Rigidbody& rb, const Vector3& f, const Vector3& position, ForceMode mode) {
  BodyRec* b = Body(rb);
  if (!b) {
    AddForce(rb, f, mode);
    return;
  }
  if (b->kinematic) return;
  btRigidBody* r = b->rigid();
  btVector3 rel = Bt(position) - r->getCenterOfMassPosition();
  switch (mode) {
    case ForceMode::Force: r->applyForce(Bt(f), rel); break;
    case ForceMode::Acceleration: r->applyForce(Bt(f * b->mass), rel); break;
    case ForceMode::Impulse: r->applyImpulse(Bt(f), rel); break;
    // Scaling by mass cancels the division inside applyImpulse: a change of 3 on a mass of 2
    // becomes an impulse of 6, which moves the centre by 3 and still adds spin from the offset.
    case ForceMode::VelocityChange: r->applyImpulse(Bt(f * b->mass), rel); break;
  }
  r->activate(true);
}

void World3D::AddTorque(Rigidbody& rb, const Vector3& torque, ForceMode mode) {
  BodyRec* b = Body(rb);
  if (!b) {
    if (mode == ForceMode::VelocityChange) rb.angularVelocity_ += torque;
    return;
  }
  if (b->kinematic) return;
  btRigidBody* r = b->rigid();
  btVector3 t = Bt(torque);
  // Bullet multiplies a torque by the inverse inertia, so an acceleration is first multiplied by
  // the inertia itself. A singular inverse, as when the body cannot turn, has no inertia to
  // recover and gives zero torque.
  auto inertiaTimes = [&](const btVector3& v) {
    btMatrix3x3 inv = r->getInvInertiaTensorWorld();
    return std::abs(inv.determinant()) > 1e-12f ? inv.inverse() * v : btVector3(0, 0, 0);
  };
  switch (mode) {
    case ForceMode::Force: r->applyTorque(t); break;
    case ForceMode::Acceleration: r->applyTorque(inertiaTimes(t)); break;
    case ForceMode::Impulse: r->applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: r->setAngularVelocity(r->getAngularVelocity() + t * r->getAngularFactor()); break;
  }
  r->activate(true);
}

void World3D::AddExplosionForce(Rigidbody& rb, float force, const Vector3& position, float radius, float upwards,
                                ForceMode mode) {
  BodyRec* b = Body(rb);
  Vector3 com = b ? Ev(b->rigid()->getCenterOfMassPosition()) : rb.transform()->position();
  // Distance to the nearest point of the body's colliders.
  Vector3 nearest = com;
  if (b && !b->colliders.empty()) {
    float best = Mathf::Infinity;
    for (ColliderRec* c : b->colliders) {
      Bounds box = ColliderBounds(*c->collider);
      // Clamping the blast position to the box gives the box's nearest point; a blast inside the
      // box gives distance 0 and so full strength.
      Vector3 q = Vector3::Min(Vector3::Max(position, box.min()), box.max());
      float d = (q - position).sqrMagnitude();
      if (d < best) {
        best = d;
        nearest = q;
      }
    }
  }
  float distance = Vector3::Distance(nearest, position);
  if (radius > 0 && distance > radius) return;
  // Falls off linearly to zero at the radius: distance 4 of radius 10 leaves 0.6 of the force. A
  // radius of zero or less means no limit and no falloff.
  float scale = radius > 0 ? 1 - distance / radius : 1;
  // Lowering the source by upwards tilts the push up; the distance above still uses the real
  // position.
  Vector3 from = position - Vector3::up() * upwards;
  Vector3 dir = (com - from).normalized();
  // A blast exactly at the centre of mass has no direction, so it pushes up.
  if (dir == Vector3::zero()) dir = Vector3::up();
  AddForce(rb, dir * (force * scale), mode);
}

bool World3D::IsSleeping(const Rigidbody& rb) {
  BodyRec* b = Body(rb);
  return b && b->inWorld && b->rigid()->getActivationState() == ISLAND_SLEEPING;
}

void World3D::Sleep(Rigidbody& rb) {
  BodyRec* b = Body(rb);
  if (!b || b->kinematic) return;
  btRigidBody* r = b->rigid();
  // The velocities are cleared first so that the body does not resume its old motion when
  // something wakes it.
  r->setLinearVelocity(btVector3(0, 0, 0));
  r->setAngularVelocity(btVector3(0, 0, 0));
  r->forceActivationState(ISLAND_SLEEPING);
}

void World3D::WakeUp(Rigidbody& rb) {
  BodyRec* b = Body(rb);
  if (b && !b->kinematic) b->rigid()->activate(true);
}

}  // namespace engine::detail
