/*
 * Splits steering into goals and motion. Seek, Arrive and Interpose work out an acceleration,
 * which the caller passes to Steer to change the body's velocity; the look methods then turn the
 * object a little per call. Velocities and goal points are flattened to z = 0 on the way.
 * TakeParts has to run first: without a body the velocity reads as zero and writes to it are
 * dropped.
 */
#include "party/arena_games/ghost/SteeringCore.h"

#include "engine/core/Clock.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Transform.h"

namespace {

engine::Vector3 Flat(engine::Vector3 v) {
  v.z = 0;
  return v;
}

}  // namespace

void SteeringCore::TakeParts() {
  rb = GetComponent<engine::Rigidbody2D>();
  if (!Anim) Anim = GetComponent<engine::Animation>();
  // PlaysSteps is virtual, so a silent subclass takes no Source here.
  if (PlaysSteps()) Source = GetComponent<engine::AudioSource>();
}

engine::Vector3 SteeringCore::Velocity() const {
  if (!rb) return {};
  engine::Vector2 v = rb->velocity();
  return {v.x, v.y, 0};
}

engine::Vector3 SteeringCore::Position() const { return Flat(transform()->position()); }

void SteeringCore::SetVelocity(const engine::Vector3& v) {
  if (rb) rb->SetVelocity({v.x, v.y});
}

void SteeringCore::PlayAnim(const char* name) {
  if (Anim && !Anim->IsPlaying(name)) Anim->Play(name);
}

void SteeringCore::Steer(const engine::Vector3& linearAcceleration) {
  if (!IsSMove) {
    StepTimer = 0;
    PlayAnim("PlayerStopAnimation");
    return;
  }
  float dt = engine::Time::fixedDeltaTime();
  StepTimer += dt;
  engine::Vector3 v = Velocity() + linearAcceleration * dt;
  // The cap shortens the vector but keeps its direction: with maxVelocity 3, (3, 4) of length 5
  // becomes (1.8, 2.4).
  if (v.magnitude() > maxVelocity) {
    v = v.normalized() * maxVelocity;
    PlayAnim("PlayerMoveAnimation");
  }
  SetVelocity(v);
  // At most one step sound per 0.25 s; RangeI(1, 3) yields 1 or 2, so each clip has an even
  // chance.
  if (PlaysSteps() && StepTimer >= 0.25f) {
    const auto& clip = engine::Random::RangeI(1, 3) == 1 ? Step1 : Step2;
    if (Source && clip) Source->PlayOneShot(clip);
    StepTimer = 0;
  }
}

void SteeringCore::LookWhereYoureGoing() {
  engine::Vector3 direction = Velocity();
  if (smoothing) {
    if (static_cast<int>(velocitySamples.size()) == numSamplesForSmoothing) velocitySamples.pop_front();
    velocitySamples.push_back(direction);
    engine::Vector3 sum;
    for (const auto& s : velocitySamples) sum = sum + s;
    direction = sum / static_cast<float>(velocitySamples.size());
  }
  LookAtDirection(direction);
}

void SteeringCore::LookAtDirection(engine::Vector3 direction) {
  direction = direction.normalized();
  // A zero direction has no angle; leaving here keeps the current rotation instead of turning
  // toward 0 degrees.
  if (direction.sqrMagnitude() <= 0.001f) return;
  float wanted = engine::Mathf::Atan2(direction.y, direction.x) * 57.29578f;
  float current = transform()->rotation().eulerAngles().z;
  float angle = engine::Mathf::LerpAngle(current, wanted, engine::Time::fixedDeltaTime() * turnSpeed);
  transform()->SetRotation(engine::Quaternion::Euler(0, 0, angle));
}

void SteeringCore::LookAtDirection(const engine::Quaternion& toRotation) {
  LookAtDirection(toRotation.eulerAngles().z);
}

// Unlike the vector overload, this one scales by deltaTime and turns toward whatever angle it
// gets, 0 included.
void SteeringCore::LookAtDirection(float degrees) {
  float current = transform()->rotation().eulerAngles().z;
  float angle = engine::Mathf::LerpAngle(current, degrees, engine::Time::deltaTime() * turnSpeed);
  transform()->SetRotation(engine::Quaternion::Euler(0, 0, angle));
}

engine::Vector3 SteeringCore::Seek(const engine::Vector3& targetPosition, float maxSeekAccel) const {
  return (Flat(targetPosition) - Position()).normalized() * maxSeekAccel;
}

engine::Vector3 SteeringCore::Arrive(const engine::Vector3& targetPosition) {
  engine::Vector3 d = Flat(targetPosition) - Position();
  float distance = d.magnitude();
  if (distance < targetRadius) {
    // Stops the body directly, because zero acceleration alone would let it coast on past the
    // target.
    SetVelocity({});
    return {};
  }
  float speed = maxVelocity;
  // Speed falls in proportion inside slowRadius: half the radius away means half of maxVelocity.
  if (distance <= slowRadius) speed = maxVelocity * (distance / slowRadius);
  // This acceleration would reach the wanted velocity in timeToTarget seconds: from rest, speed
  // 1.5 and 0.1 s give 15, which a maxAcceleration of 10 then cuts to 10.
  engine::Vector3 acceleration = (d.normalized() * speed - Velocity()) / timeToTarget;
  if (acceleration.magnitude() > maxAcceleration) acceleration = acceleration.normalized() * maxAcceleration;
  return acceleration;
}

engine::Vector3 SteeringCore::Interpose(const engine::Rigidbody2D& target1, const engine::Rigidbody2D& target2) {
  auto at = [](const engine::Rigidbody2D& body) {
    engine::Vector3 p = body.transform()->position();
    return engine::Vector3(p.x, p.y, 0);
  };
  auto velocity = [](const engine::Rigidbody2D& body) {
    engine::Vector2 v = body.velocity();
    return engine::Vector3(v.x, v.y, 0);
  };
  engine::Vector3 midPoint = (at(target1) + at(target2)) / 2;
  // Estimated from the present midpoint at top speed, so maxVelocity must not be 0. Targets at (0,
  // 0) and (4, 0) seen from (2, 3) at speed 3 give 1 s; if the first moves at (0, 1), the goal
  // becomes (2, 0.5).
  float timeToReachMidPoint = (midPoint - Position()).magnitude() / maxVelocity;
  engine::Vector3 future1 = at(target1) + velocity(target1) * timeToReachMidPoint;
  engine::Vector3 future2 = at(target2) + velocity(target2) * timeToReachMidPoint;
  return Arrive((future1 + future2) / 2);
}

bool SteeringCore::IsFacing(const engine::Vector3& target, float cosineValue) const {
  engine::Vector3 facing = transform()->right().normalized();
  engine::Vector3 toTarget = (target - transform()->position()).normalized();
  // cosineValue sets half the viewing angle: 0.7 accepts targets up to about 45 degrees off the
  // facing direction.
  return engine::Vector3::Dot(facing, toTarget) >= cosineValue;
}

engine::Vector3 SteeringCore::OrientationToVector(float orientation, bool is3DGameObj) {
  // In 3D the angle lies in the x-z plane with z negated: pi/2 gives (0, 0, -1), which
  // VectorToOrientation turns back into pi/2.
  if (is3DGameObj) return {engine::Mathf::Cos(orientation), 0, -engine::Mathf::Sin(orientation)};
  return {engine::Mathf::Cos(orientation), engine::Mathf::Sin(orientation), 0};
}

float SteeringCore::VectorToOrientation(const engine::Vector3& direction, bool is3DGameObj) {
  if (is3DGameObj) return -engine::Mathf::Atan2(direction.z, direction.x);
  return engine::Mathf::Atan2(direction.y, direction.x);
}

std::array<SteeringCore::Line, 3> SteeringCore::DebugCross(const engine::Vector3& position, float size,
                                                           const engine::Color& /*color*/, float /*duration*/,
                                                           bool /*depthTest*/) {
  // size is the full length of each line: 2 reaches 1 unit to both sides of position.
  float half = size / 2;
  return {Line{position - engine::Vector3(half, 0, 0), position + engine::Vector3(half, 0, 0)},
          Line{position - engine::Vector3(0, half, 0), position + engine::Vector3(0, half, 0)},
          Line{position - engine::Vector3(0, 0, half), position + engine::Vector3(0, 0, half)}};
}
