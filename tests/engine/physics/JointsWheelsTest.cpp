/*
 * Joints and wheel colliders are run in a stepped simulation and judged by where the bodies end
 * up, how fast they go and what the wheels report. Each test makes its Sim first, then builds its
 * objects, sets torques, velocities or joint settings, and steps time before measuring the result.
 * The wheel tests share one car: MakeCar fixes the order of its wheels, and Drive relies on that
 * order to choose which wheels are driven and which steer. Tests on the road let the car settle
 * for a second first, so that the drop onto its springs doesn't disturb the readings.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsFixtures.h"
#include "engine/testing/Sim.h"

using namespace engine;
using namespace physics_test;
using engine::testing::Sim;

namespace {

// The capsule is 1 high about its own origin, so the limb's ends lie at local y = 0.5 and -0.5,
// where the ragdoll test joins them. The position is set in world space even when a parent is
// given.
Rigidbody* Limb(const std::string& name, Vector3 pos, Transform* parent = nullptr) {
  GameObject* go = parent ? GameObject::Create(name, parent) : GameObject::Create(name);
  go->transform()->SetPosition(pos);
  auto* cap = go->AddComponent<CapsuleCollider>();
  cap->radius = 0.15f;
  cap->height = 1;
  return go->AddComponent<Rigidbody>();
}

}  // namespace

TEST(Joints, ARagdollOfTwoLimbsStaysJoined) {
  Sim sim;
  MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
  Rigidbody* thigh = Limb("Thigh", Vector3(0, 3, 0));
  Rigidbody* shin = Limb("Shin", Vector3(0, 2, 0));
  auto* knee = shin->gameObject()->AddComponent<CharacterJoint>();
  knee->connectedBody = thigh;
  // In the shin's own space: 2 + 0.5 = 2.5, which is also the thigh's lower end, 3 - 0.5, so the
  // joint starts without strain.
  knee->anchor = Vector3(0, 0.5f, 0);
  knee->axis = Vector3::right();
  // Only the thigh is thrown, so the joint has to drag the shin along.
  thigh->AddForce(Vector3(2, 0, 1), ForceMode::VelocityChange);
  float worst = 0;
  for (int i = 0; i < 180; ++i) {
    sim.Frames(1);
    Vector3 onShin = shin->transform()->TransformPoint(Vector3(0, 0.5f, 0));
    Vector3 onThigh = thigh->transform()->TransformPoint(Vector3(0, -0.5f, 0));
    // The largest gap of the whole run is kept, so a joint that parts for a single frame and
    // closes again still fails.
    worst = std::max(worst, Vector3::Distance(onShin, onThigh));
  }
  EXPECT_LT(worst, 0.05f);
  // Both came down to the ground, and the two limbs did not collide with each other.
  EXPECT_LT(thigh->transform()->position().y, 0.6f);
  // A limb lying flat has its centre near 0.15 and one standing upright near 0.5; a thigh balanced
  // on a standing shin would be near 1.5 and fail.
  EXPECT_LT(shin->transform()->position().y, 0.6f);
  EXPECT_FALSE(knee->broken());
}

TEST(Joints, HingesTurnWithinTheirLimitsAndMotorsDriveThem) {
  Sim sim;
  // A door hanging on the world at its left edge.
  GameObject* door = GameObject::Create("Door");
  door->transform()->SetPosition(Vector3(0.5f, 1, 0));
  door->AddComponent<BoxCollider>()->size = Vector3(1, 2, 0.1f);
  auto* rb = door->AddComponent<Rigidbody>();
  rb->useGravity = false;
  // No connectedBody is set, so the anchor, 0.5 left of the door's centre, pins the edge at world
  // (0, 1, 0).
  auto* hinge = door->AddComponent<HingeJoint>();
  hinge->anchor = Vector3(-0.5f, 0, 0);
  hinge->axis = Vector3::up();
  hinge->useLimits = true;
  hinge->limits = {-10, 45};
  // Pushed open (a positive turn about up takes its far edge from right towards back).
  for (int i = 0; i < 100; ++i) {
    // Pushed anew before every frame, so the door is still pressed against its limit when the
    // angle is read.
    rb->AddTorque(Vector3(0, 3, 0));
    sim.Frames(1);
  }
  EXPECT_NEAR(hinge->angle(), 45, 3);
  EXPECT_NEAR(door->transform()->eulerAngles().y, 45, 3);
  for (int i = 0; i < 100; ++i) {
    rb->AddTorque(Vector3(0, -3, 0));
    sim.Frames(1);
  }
  EXPECT_NEAR(hinge->angle(), -10, 3);
  // Still hanging on its left edge.
  EXPECT_LT(Vector3::Distance(door->transform()->TransformPoint(Vector3(-0.5f, 0, 0)), Vector3(0, 1, 0)), 0.02f);
  // The limits must go before the motor can show itself: the door starts near -10, and the -60
  // expected below lies beyond the old stop.
  hinge->useLimits = false;
  hinge->useMotor = true;
  hinge->motor = {-90, 1000, false};
  sim.Seconds(1);
  EXPECT_LT(hinge->angle(), -60);
}

TEST(Joints, FixedJointsHoldTheRelativePose) {
  Sim sim;
  MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
  Rigidbody* a = MakeBall("A", Vector3(0, 3, 0));
  Rigidbody* b = MakeBall("B", Vector3(1.2f, 3.5f, 0));
  b->gameObject()->AddComponent<FixedJoint>()->connectedBody = a;
  sim.Seconds(3);
  Vector3 offset = b->transform()->position() - a->transform()->position();
  // Only the length of the offset is compared, sqrt(1.44 + 0.25) = 1.3, because the joined pair
  // may tumble as it lands.
  EXPECT_NEAR(offset.magnitude(), Vector3(1.2f, 0.5f, 0).magnitude(), 0.02f);
  EXPECT_LT(a->transform()->position().y, 1.5f);
}

TEST(Joints, AJointWithoutABodyIsReported) {
  Sim sim;
  GameObject::Create("Loose")->AddComponent<FixedJoint>();
  sim.Frames(2);
  EXPECT_TRUE(sim.log().Contains("needs a Rigidbody", LogLevel::Warning));
}

namespace {

struct Car {
  Rigidbody* body;
  std::vector<WheelCollider*> wheels;
  // Every call sets all three inputs on all wheels, and they stay until the next call; leaving out
  // steer straightens the front wheels.
  void Drive(float motor, float brake, float steer = 0) {
    for (size_t i = 0; i < wheels.size(); ++i) {
      wheels[i]->motorTorque = i >= 2 ? motor : 0;  // rear-wheel drive
      wheels[i]->brakeTorque = brake;
      wheels[i]->steerAngle = i < 2 ? steer : 0;
    }
  }
  float speed() const { return body->velocity().magnitude(); }
};

Car MakeCar() {
  Car car;
  GameObject* go = GameObject::Create("Car");
  go->transform()->SetPosition(Vector3(0, 1, 0));
  go->AddComponent<BoxCollider>()->size = Vector3(1.6f, 0.5f, 4);
  car.body = go->AddComponent<Rigidbody>();
  car.body->mass = 1000;
  car.body->SetCenterOfMass(Vector3(0, -0.3f, 0));
  // Front left, front right, rear left, rear right. Drive steers indices 0 and 1 and powers 2 and
  // 3, so a new order here would change which wheels do what.
  const Vector3 corners[4] = {{-0.8f, 0, 1.4f}, {0.8f, 0, 1.4f}, {-0.8f, 0, -1.4f}, {0.8f, 0, -1.4f}};
  for (const Vector3& c : corners) {
    GameObject* w = GameObject::Create("Wheel", go->transform());
    w->transform()->SetLocalPosition(c);
    auto* wheel = w->AddComponent<WheelCollider>();
    wheel->radius = 0.35f;
    wheel->suspensionDistance = 0.3f;
    car.wheels.push_back(wheel);
  }
  return car;
}

}  // namespace

TEST(Wheels, ACarAcceleratesBrakesAndSteers) {
  Sim sim;
  MakeBox("Road", Vector3(0, -0.5f, 0), Vector3(400, 1, 400));
  Car car = MakeCar();
  sim.Seconds(1);  // settle on the springs
  for (WheelCollider* w : car.wheels) EXPECT_TRUE(w->isGrounded());
  float rest = car.body->transform()->position().y;
  // With its box lying on the road the body's centre would be at 0.25, so a higher rest shows that
  // the springs carry it.
  EXPECT_GT(rest, 0.3f);
  EXPECT_LT(car.speed(), 0.1f);

  car.Drive(600, 0);
  sim.Seconds(3);
  float fast = car.speed();
  EXPECT_GT(fast, 4);
  EXPECT_GT(car.body->velocity().z, 0.95f * fast);  // straight ahead
  // A loose bound: rolling at 4 m/s on a 0.35 radius is 4 / (2 * pi * 0.35) = 1.8 turns a second,
  // about 109 rpm.
  EXPECT_GT(car.wheels[2]->rpm(), 60);
  WheelHit hit;
  ASSERT_TRUE(car.wheels[2]->GetGroundHit(hit));
  EXPECT_EQ(hit.collider->gameObject()->name, "Road");
  EXPECT_NEAR(hit.point.y, 0, 0.02f);
  EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
  EXPECT_NEAR(hit.sidewaysSlip, 0, 0.05f);
  // A quarter of the 1000 kg car weighs about 2450 N under ordinary gravity.
  EXPECT_GT(hit.force, 1000);

  car.Drive(0, 0, 20);
  sim.Seconds(1);
  EXPECT_GT(car.body->velocity().x, 1);  // turned right
  EXPECT_GT(car.body->transform()->eulerAngles().y, 10);

  car.Drive(0, 3000);
  sim.Seconds(3);
  EXPECT_LT(car.speed(), 0.2f);
  EXPECT_NEAR(car.wheels[0]->rpm(), 0, 5);
  Vector3 pos;
  Quaternion rot;
  car.wheels[0]->GetWorldPose(pos, rot);
  EXPECT_NEAR(pos.y, 0.35f, 0.02f);  // the wheel's centre a radius above the road
}

TEST(Wheels, WheelsInTheAirFindNoGround) {
  Sim sim;
  Car car = MakeCar();
  car.Drive(200, 0);
  sim.Frames(10);
  WheelHit hit;
  for (WheelCollider* w : car.wheels) {
    EXPECT_FALSE(w->isGrounded());
    EXPECT_FALSE(w->GetGroundHit(hit));
  }
  EXPECT_GT(car.wheels[2]->rpm(), 0);
  // Exactly zero: the front wheels get no torque from Drive and have no road to turn them.
  EXPECT_EQ(car.wheels[0]->rpm(), 0);
}

namespace {

// An airborne wheel gives -1000 instead of 0, which would pass for perfect grip. In the skid test
// it would make the loss 12 + 1000 = 1012, far over either maximum.
float SideSlip(WheelCollider* w) {
  WheelHit hit;
  return w->GetGroundHit(hit) ? hit.sidewaysSlip : -1000;
}
float ForwardSlip(WheelCollider* w) {
  WheelHit hit;
  return w->GetGroundHit(hit) ? hit.forwardSlip : -1000;
}

}  // namespace

// A car thrown sideways at 12 m/s: the slip reads as that speed, and the curve's sliding grip
// (asymptoteValue) sets how fast the slide dies.
TEST(Wheels, SidewaysSlipIsTheSlidingSpeedAndTheCurveSetsTheSlidingGrip) {
  struct Case {
    float slidingGrip;
    float slowdownMin, slowdownMax;  // m/s lost in the first half second
  };
  // Friction of 0.5 takes off about 0.5 * 9.81 * 0.5 = 2.5 m/s in half a second, and 1.0 about
  // 4.9. The ranges meet at 3.5 without overlapping, so a curve that had no effect could not pass
  // both.
  const Case cases[] = {{0.5f, 1.5f, 3.5f}, {1.0f, 3.5f, 6.5f}};
  for (const Case& k : cases) {
    Sim sim;
    MakeBox("Road", Vector3(0, -0.5f, 0), Vector3(400, 1, 400));
    Car car = MakeCar();
    for (WheelCollider* w : car.wheels) w->sidewaysFriction.asymptoteValue = k.slidingGrip;
    sim.Seconds(1);
    EXPECT_NEAR(SideSlip(car.wheels[3]), 0, 0.05f);
    // The car faces +z, so this velocity is wholly sideways to its wheels.
    car.body->SetVelocity(Vector3(12, 0, 0));
    sim.Frames(2);  // at least one fixed step
    float first = SideSlip(car.wheels[3]);
    EXPECT_NEAR(first, 12, 0.5f) << "to the right, in metres a second";
    EXPECT_GT(std::abs(first), 10) << "a real skid";
    sim.Seconds(0.5);
    float lost = first - SideSlip(car.wheels[3]);
    EXPECT_GT(lost, k.slowdownMin) << k.slidingGrip;
    EXPECT_LT(lost, k.slowdownMax) << k.slidingGrip;
  }
}

TEST(Wheels, ForwardSlipIsTheTyresSpeedOverTheGround) {
  Sim sim;
  MakeBox("Road", Vector3(0, -0.5f, 0), Vector3(400, 1, 400));
  Car car = MakeCar();
  sim.Seconds(1);
  car.Drive(400, 0);
  sim.Seconds(2);
  EXPECT_NEAR(ForwardSlip(car.wheels[2]), 0, 0.05f) << "rolling";
  float speed = car.speed();
  // The lock-up check below scales with this speed and would prove little for a car barely moving.
  ASSERT_GT(speed, 3);

  // Brakes far beyond the grip lock the wheels: the tyre stands while the road passes.
  car.Drive(0, 20000);
  sim.Frames(3);
  EXPECT_EQ(car.wheels[0]->rpm(), 0);
  EXPECT_NEAR(ForwardSlip(car.wheels[0]), -car.speed(), 0.3f);  // measured as the step began
  // A locked tyre has no speed of its own, so its slip is minus the car's speed; three frames of
  // braking may take off no more than a fifth of it.
  EXPECT_LT(ForwardSlip(car.wheels[0]), -0.8f * speed);
  sim.Seconds(3);
  EXPECT_LT(car.speed(), 0.1f);
  EXPECT_NEAR(ForwardSlip(car.wheels[0]), 0, 0.1f) << "stopped, the grip holds again";

  // Torque far beyond the grip spins the driven wheels up from a standstill.
  car.Drive(20000, 0);
  sim.Seconds(0.2);
  EXPECT_GT(ForwardSlip(car.wheels[2]), 5);
  // Slip is the tyre's speed less the car's, so three times the car's speed means a tyre running
  // at over four times it.
  EXPECT_GT(ForwardSlip(car.wheels[2]), 3 * car.speed());
  EXPECT_NEAR(ForwardSlip(car.wheels[0]), 0, 0.1f) << "the undriven front wheels roll";
}
