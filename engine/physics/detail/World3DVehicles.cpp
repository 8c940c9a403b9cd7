// Wheels and joints: what the 3D world adds to the bodies before each step.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/detail/World3D.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Transform.h"

namespace engine::detail {
namespace {

// The grip coefficient of a friction curve at a slip speed, times its stiffness.
float FrictionGrip(const WheelFrictionCurve& c, float slip) {
  // Flat up to the extremum, then a straight line to the asymptote, then flat again. With extremum
  // 1 at slip 0.4 and asymptote 0.5 at 0.8, a slip of 0.6 gives t = 0.5 and 0.75 before stiffness.
  slip = std::abs(slip);
  float mu = c.asymptoteValue;
  if (slip <= c.extremumSlip) {
    mu = c.extremumValue;
  } else if (slip < c.asymptoteSlip) {
    // The two tests above guarantee that asymptoteSlip is greater than extremumSlip here, so the
    // divisor is positive.
    float t = (slip - c.extremumSlip) / (c.asymptoteSlip - c.extremumSlip);
    mu = c.extremumValue + (c.asymptoteValue - c.extremumValue) * t;
  }
  return std::max(mu * c.stiffness, 0.0f);
}

}  // namespace

void World3D::StepWheels(float dt) {
  // Several forces below are divided by dt, so a zero step must not get through.
  if (wheels_.empty() || dt <= 0) return;
  FreshBounds();
  struct Contact {
    WheelCollider* wheel;
    BodyRec* body;
    bool grounded;
    RaycastHit hit;
  };
  // Contacts are collected for all wheels first, because the second pass goes through the whole
  // list again for each grounded wheel.
  std::vector<Contact> contacts;
  for (ColliderRec* rec : wheels_) {
    if (!rec->alive) continue;
    auto& w = static_cast<WheelCollider&>(*rec->collider);
    Rigidbody* rb = w.attachedRigidbody();
    BodyRec* body = rb ? Body(*rb) : nullptr;
    // Without a moving body in the world there is nothing to push. Only the grounded flag is
    // cleared; spin and angle stay as they were.
    if (!body || !body->inWorld || body->kinematic) {
      w.grounded_ = false;
      continue;
    }
    Transform* t = w.transform();
    Vector3 top = t->TransformPoint(w.center);
    Vector3 down = -t->up();
    // The layer table's row for the wheel's layer serves as the ray's mask.
    int mask = static_cast<int>(settings_.layers.rows[w.gameObject()->layer & 31]);
    Contact c{&w, body, false, {}};
    // The ray runs from the wheel's centre at full compression to the tyre's lowest point at full
    // extension. Triggers are no ground, and the car's own body is left out or the ray could hit
    // it.
    c.grounded = Raycast(top, down, w.suspensionDistance + w.radius, mask, false, &c.hit, body);
    contacts.push_back(c);
  }
  for (Contact& c : contacts) {
    WheelCollider& w = *c.wheel;
    // A solid disc, half the mass times the radius squared: 20 and 0.35 give 1.225. The floor
    // keeps the divisions by inertia finite for a wheel of no mass or radius.
    float inertia = std::max(0.5f * w.mass * w.radius * w.radius, 1e-4f);
    if (!c.grounded) {
      // Free in the air: the motor spins it up, brakes and bearings slow it.
      float brake = std::min(w.brakeTorque, std::abs(w.spin_) * inertia / dt);
      w.spin_ += (w.motorTorque - (w.spin_ >= 0 ? brake : -brake)) / inertia * dt;
      // A large damping rate stops the wheel at 0 instead of flipping its direction.
      w.spin_ *= std::max(0.0f, 1.0f - w.wheelDampingRate * dt);
      w.grounded_ = false;
      w.compression_ = 0;
      w.hit_ = WheelHit{};
    } else {
      btRigidBody* r_body = c.body->rigid();
      Transform* t = w.transform();
      int share = 0;
      for (const Contact& o : contacts) share += o.body == c.body;
      float sd = std::max(w.suspensionDistance, 0.0f);
      float reach = sd + w.radius;
      // With a travel of 0.3 and a radius of 0.4, ground at 0.55 gives 0.7 - 0.55 = 0.15. Ground
      // at 0.2 would give 0.5 and is held to 0.3.
      float compression = std::clamp(reach - c.hit.distance, 0.0f, sd);
      // The suspension closes as the body's attachment point moves down along it.
      Vector3 top = t->TransformPoint(w.center);
      Vector3 up = t->up();
      float compressionSpeed = -Vector3::Dot(
          Ev(r_body->getVelocityInLocalPoint(Bt(top) - r_body->getCenterOfMassPosition())), up);
      // The spring is at rest at targetPosition times the travel. With spring 20000, target 0.5,
      // travel 0.3 and compression 0.2, the force is 20000 * 0.05 = 1000.
      float spring = w.suspensionSpring.spring * (compression - w.suspensionSpring.targetPosition * sd);
      // Ground nearer than the radius means the travel is used up, so a stiffer spring is added on
      // the remaining depth.
      if (c.hit.distance < w.radius) spring += w.suspensionSpring.spring * 4 * (w.radius - c.hit.distance);
      // Never negative: the suspension pushes the body up but does not pull it down to the ground.
      float load = std::max(0.0f, spring + w.suspensionSpring.damper * compressionSpeed);

      Vector3 n = c.hit.normal;
      // Steering turns about the body's up axis; the projection then lays the direction in the
      // ground plane, so that grip has no part along the normal.
      Vector3 fwd = Quaternion::AngleAxis(w.steerAngle, up) * t->forward();
      fwd = Vector3::ProjectOnPlane(fwd, n).normalized();
      Vector3 side = Vector3::Cross(n, fwd).normalized();
      Vector3 v = Ev(r_body->getVelocityInLocalPoint(Bt(c.hit.point) - r_body->getCenterOfMassPosition()));
      float vf = Vector3::Dot(v, fwd), vs = Vector3::Dot(v, side);

      // Grip works through the body's effective mass at the contact, shared by the wheels on
      // the ground; it acts at the height of the centre of mass so it does not rock the body.
      btVector3 com = r_body->getCenterOfMassPosition();
      Vector3 at = c.hit.point + up * Vector3::Dot(Ev(com) - c.hit.point, up);
      auto effectiveMass = [&](const Vector3& dir) {
        btVector3 arm = (Bt(at) - com).cross(Bt(dir));
        // The inverse mass plus the resistance to turning about the arm, the usual effective mass
        // at a point. When the arm vanishes, only the body's mass counts.
        float inv = r_body->getInvMass() + arm.dot(r_body->getInvInertiaTensorWorld() * arm);
        return inv > 0 ? 1 / inv / static_cast<float>(std::max(share, 1)) : 0.0f;
      };
      float forwardMass = effectiveMass(fwd), sideMass = effectiveMass(side);
      float r = std::max(w.radius, 1e-3f);
      float drive = w.motorTorque / r;
      // No more force than would cancel the forward speed within this step, or braking would push
      // the car backwards.
      float brake = std::min(std::max(w.brakeTorque, 0.0f) / r, std::abs(vf) * forwardMass / dt);
      float wantFx = drive - (vf >= 0 ? brake : -brake);
      // The grip of this step follows the slip the wheel comes in with.
      float slipIn = w.spin_ * r - vf;
      // Has to be worked out before spin_ is changed below.
      float gripF = FrictionGrip(w.forwardFriction, slipIn) * load;
      float fx = std::clamp(wantFx, -gripF, gripF);
      if (std::abs(wantFx) <= gripF) {
        w.spin_ = vf / r;  // the tyre holds: the wheel rolls with the ground
      } else {
        // The torque the grip cannot pass on spins the wheel up, or stops it under braking
        // (a brake stops a wheel, it never turns it the other way).
        w.spin_ += (wantFx - fx) * r / inertia * dt;
        // What is left over points against the travel when braking. At vf = 10, wantFx = -5000 and
        // gripF = 3000, fx is -3000 and the rest is -2000, so spin may fall to 0 but not below.
        bool braking = (wantFx - fx) * (vf >= 0 ? 1 : -1) < 0;
        if (braking) w.spin_ = vf >= 0 ? std::max(w.spin_, 0.0f) : std::min(w.spin_, 0.0f);
      }
      float gripS = FrictionGrip(w.sidewaysFriction, vs) * load;
      // The force that would cancel the sideways speed in one step, held within the grip.
      float fy = std::clamp(-vs * sideMass / dt, -gripS, gripS);

      // Bullet wants the offset from the centre of mass, in world axes, not the point itself.
      r_body->applyForce(Bt(up * load), Bt(top) - com);
      r_body->applyForce(Bt(fwd * fx + side * fy), Bt(at) - com);
      // A sleeping body would not be moved by these forces.
      r_body->activate(true);

      w.grounded_ = true;
      w.compression_ = compression;
      w.hit_.point = c.hit.point;
      w.hit_.normal = n;
      w.hit_.forwardDir = fwd;
      w.hit_.sidewaysDir = side;
      w.hit_.force = load;
      // Uses the updated spin, unlike slipIn, so a tyre that holds reports about 0.
      w.hit_.forwardSlip = w.spin_ * r - vf;
      w.hit_.sidewaysSlip = vs;
      w.hit_.collider = c.hit.collider;
    }
    // Spin is in radians per second: 10 gives about 95.5 turns per minute.
    w.rpm_ = w.spin_ * 60.0f / (2 * Mathf::PI);
    // fmod keeps the sign, so a wheel rolling backwards has an angle between -360 and 0.
    w.spinAngle_ = std::fmod(w.spinAngle_ + w.spin_ * Mathf::Rad2Deg * dt, 360.0f);
  }
}

// Limits and motor are written to the constraint again on each step, so changes to a hinge take
// effect without rebuilding it.
void World3D::StepJoints(float dt) {
  for (auto& jp : joints_) {
    JointRec& j = *jp;
    if (!j.constraint || j.broken || !j.alive || j.joint->kind() != JointKind::Hinge) continue;
    auto& hinge = static_cast<HingeJoint&>(*j.joint);
    auto* h = static_cast<btHingeConstraint*>(j.constraint.get());
    if (hinge.useLimits)
      h->setLimit(hinge.limits.min * Mathf::Deg2Rad, hinge.limits.max * Mathf::Deg2Rad);
    else
      h->setLimit(1, -1);  // a low above the high frees it
    // Bullet limits the motor by impulse, hence the force times the step.
    if (hinge.useMotor)
      h->enableAngularMotor(true, hinge.motor.targetVelocity * Mathf::Deg2Rad, hinge.motor.force * dt);
    else
      h->enableMotor(false);
  }
}

// Each early return leaves the constraint null. A setup mistake is logged once per record through
// `warned`; a body that is not ready yet is passed over in silence.
void World3D::CreateJoint(JointRec& j) {
  Joint& joint = *j.joint;
  Rigidbody* ra = joint.GetComponent<Rigidbody>();
  if (!ra) {
    if (!j.warned) Debug::LogWarning("a joint needs a Rigidbody on its own object: " + joint.name());
    j.warned = true;
    return;
  }
  BodyRec* A = ra->rec_.get();
  if (!A || A->dirty || !A->object || !A->inWorld) return;
  // Stays null when no body is connected, which ties the joint to the world.
  BodyRec* B = nullptr;
  if (Rigidbody* rb = joint.connectedBody.get()) {
    if (rb == ra) {
      if (!j.warned) Debug::LogWarning("a joint cannot connect a body to itself: " + joint.name());
      j.warned = true;
      return;
    }
    B = rb->rec_.get();
    if (!B || B->dirty || !B->object || !B->inWorld) return;
  }
  Transform* t = joint.transform();
  Vector3 anchor = t->TransformPoint(joint.anchor);
  Vector3 axis = (t->rotation() * joint.axis).normalized();
  if (axis == Vector3::zero()) axis = t->right();
  Quaternion basis = t->rotation();
  if (joint.kind() == JointKind::Hinge) {
    // LookRotation needs an up vector that is not parallel to the axis; above 0.99, within about 8
    // degrees of vertical, the right vector is used.
    Vector3 up = std::abs(Vector3::Dot(axis, Vector3::up())) < 0.99f ? Vector3::up() : Vector3::right();
    basis = Quaternion::LookRotation(axis, up);  // the hinge turns about the frame's z
  } else if (joint.kind() == JointKind::Character) {
    auto& cj = static_cast<CharacterJoint&>(joint);
    // The swing axis must be perpendicular to the twist axis to form a frame. If nothing is left
    // after projection, some other perpendicular is chosen.
    Vector3 swing = Vector3::ProjectOnPlane(t->rotation() * cj.swingAxis, axis).normalized();
    if (swing == Vector3::zero())
      swing = Vector3::ProjectOnPlane(std::abs(axis.y) < 0.99f ? Vector3::up() : Vector3::right(), axis).normalized();
    basis = Quaternion::FromAxes(axis, swing, Vector3::Cross(axis, swing));  // twist about x
  }
  btTransform world(Bt(basis), Bt(anchor));
  // Both frames describe the same world pose, each in its own body's space, so the joint starts
  // out satisfied. The fixed body sits at the origin, so its frame is the world pose itself.
  btTransform fa = A->rigid()->getCenterOfMassTransform().inverse() * world;
  btRigidBody& bodyB = B ? *B->rigid() : btTypedConstraint::getFixedBody();
  btTransform fb = B ? B->rigid()->getCenterOfMassTransform().inverse() * world : world;
  switch (joint.kind()) {
    case JointKind::Hinge: j.constraint = std::make_unique<btHingeConstraint>(*A->rigid(), bodyB, fa, fb); break;
    case JointKind::Character: {
      auto& cj = static_cast<CharacterJoint&>(joint);
      auto cone = std::make_unique<btConeTwistConstraint>(*A->rigid(), bodyB, fa, fb);
      // The cone takes one symmetric twist limit, so the larger of the two is used: -20 and 70
      // allow 70 either way.
      float twist = std::max(std::abs(cj.lowTwistLimit.limit), std::abs(cj.highTwistLimit.limit));
      cone->setLimit(cj.swing2Limit.limit * Mathf::Deg2Rad, cj.swing1Limit.limit * Mathf::Deg2Rad,
                     twist * Mathf::Deg2Rad);
      j.constraint = std::move(cone);
      break;
    }
    case JointKind::Fixed: j.constraint = std::make_unique<btFixedConstraint>(*A->rigid(), bodyB, fa, fb); break;
  }
  // The threshold is an impulse: a force of 500 with a step of 0.02 gives 10. An infinite force
  // leaves Bullet's default in place.
  if (std::isfinite(joint.breakForce)) j.constraint->setBreakingImpulseThreshold(joint.breakForce * lastStep_);
  // Bullet's flag disables collision between the linked bodies, hence the negation.
  world_->addConstraint(j.constraint.get(), !joint.enableCollision);
  j.a = A;
  j.b = B;
}

void World3D::DestroyJoint(JointRec& j) {
  // The world keeps a plain pointer, so the constraint must leave it before being freed.
  if (j.constraint) world_->removeConstraint(j.constraint.get());
  j.constraint.reset();
  j.a = j.b = nullptr;
}

// A constraint refers to its bodies, so it has to go before either of them does.
void World3D::DropJointsOf(BodyRec& body) {
  for (auto& j : joints_)
    if (j->constraint && (j->a == &body || j->b == &body)) {
      DestroyJoint(*j);
      dirty_ = true;
    }
}

bool World3D::JointBroken(const Joint& j) const {
  const JointRec* rec = j.rec_.get();
  return rec && rec->broken;
}

float World3D::HingeAngle(const HingeJoint& j) {
  // Flush comes first, as it may change whether a constraint exists.
  Flush();
  JointRec* rec = j.rec_.get();
  if (!rec || !rec->constraint) return 0;
  return static_cast<btHingeConstraint*>(rec->constraint.get())->getHingeAngle() * Mathf::Rad2Deg;
}

}  // namespace engine::detail
