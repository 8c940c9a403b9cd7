/*
 * Puts a character controller into small scenes and checks where it ends up, what it reports
 * touching and how it treats colliders that ride with it. Most tests use a behaviour that moves
 * the controller each frame and records the returned flags and the hits, which the test reads once
 * the simulated time has run. Each test makes its Sim first, then the scene, and nothing moves
 * until frames are run. Expected positions are worked out from box faces and a capsule 2 high with
 * radius 0.5, whose lowest point is the object's position.
 */
#include <gtest/gtest.h>

#include "PhysicsFixtures.h"
#include "engine/testing/Sim.h"

using namespace engine;
using namespace physics_test;
using engine::testing::Sim;

namespace {

// Walks its controller at a constant velocity with gravity of its own, every frame.
class Walker : public Behaviour {
 public:
  Vector3 velocity;
  float fall = 0;
  CollisionFlags last = CollisionFlags::None;
  std::vector<ControllerColliderHit> hits;
  void Update() override {
    auto* cc = GetComponent<CharacterController>();
    float dt = Time::deltaTime();
    // On the ground the fall speed is reset to a small downward push: it keeps the capsule pressed
    // down, so the next Move touches the ground again and isGrounded stays true. In the air the
    // speed builds up from frame to frame. Only x and z of `velocity` are used.
    fall = cc->isGrounded() ? -1 : fall - 9.81f * dt;
    last = cc->Move(Vector3(velocity.x * dt, fall * dt, velocity.z * dt));
  }
  void OnControllerColliderHit(const ControllerColliderHit& hit) override { hits.push_back(hit); }
};

Walker* MakeWalker(Vector3 feet, Vector3 velocity) {
  GameObject* go = GameObject::Create("Player");
  go->transform()->SetPosition(feet);
  auto* cc = go->AddComponent<CharacterController>();
  // Raising the centre by 1 puts the capsule's bottom at the object's origin, so positions in
  // these tests are those of the feet.
  cc->center = Vector3(0, 1, 0);
  auto* w = go->AddComponent<Walker>();
  w->velocity = velocity;
  return w;
}

Vector3 Feet(const Walker* w) { return w->transform()->position(); }

}  // namespace

TEST(CharacterController, LandsAndIsGrounded) {
  Sim sim;
  // The box is 1 high and centred at -0.5, so its top is at y = 0, as with the ground in the other
  // tests.
  MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
  Walker* w = MakeWalker(Vector3(0, 3, 0), Vector3::zero());
  auto* cc = w->GetComponent<CharacterController>();
  // Five frames are too few to fall 3 units, so the controller is still in the air with a downward
  // velocity.
  sim.Frames(5);
  EXPECT_FALSE(cc->isGrounded());
  EXPECT_LT(cc->velocity().y, 0);
  sim.Seconds(2);
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_TRUE(HasFlag(w->last, CollisionFlags::Below));
  EXPECT_NEAR(Feet(w).y, 0, 0.02f);
  ASSERT_FALSE(w->hits.empty());
  EXPECT_EQ(w->hits.back().gameObject->name, "Ground");
  EXPECT_NEAR(w->hits.back().normal.y, 1, 1e-3f);
  EXPECT_NEAR(w->hits.back().point.y, 0, 0.02f);
  EXPECT_EQ(w->hits.back().controller, cc);
  EXPECT_NEAR(w->hits.back().moveDirection.y, -1, 1e-4f);
}

struct StepCase {
  float height;
  bool climbs;
};

class Steps : public ::testing::TestWithParam<StepCase> {};

TEST_P(Steps, ClimbsOnlyWhatTheStepOffsetAllows) {
  Sim sim;
  MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
  float h = GetParam().height;
  // The step spans x from 2 to 8 with its top at h. Walking 3 per second for 2.5 s covers 7.5 at
  // most, so a walker that climbs is still on top at the end.
  MakeBox("Step", Vector3(5, h / 2, 0), Vector3(6, h, 6));
  Walker* w = MakeWalker(Vector3(0, 0.05f, 0), Vector3(3, 0, 0));
  sim.Seconds(2.5);
  if (GetParam().climbs) {
    EXPECT_GT(Feet(w).x, 4);
    EXPECT_NEAR(Feet(w).y, h, 0.02f);
    EXPECT_TRUE(w->GetComponent<CharacterController>()->isGrounded());
  } else {
    // The face is at x = 2 and the radius is 0.5, which leaves the feet at 1.5.
    EXPECT_NEAR(Feet(w).x, 1.5f, 0.02f);  // stopped with its radius against the face
    EXPECT_NEAR(Feet(w).y, 0, 0.02f);
    EXPECT_TRUE(HasFlag(w->last, CollisionFlags::Sides));
  }
}

// The step offset is left at its default, which these heights bracket: 0.28 must be climbed and
// 0.5 must not.
INSTANTIATE_TEST_SUITE_P(Heights, Steps, ::testing::Values(StepCase{0.2f, true}, StepCase{0.28f, true},
                                                           StepCase{0.5f, false}, StepCase{1.0f, false}));

TEST(CharacterController, SlidesAlongAWall) {
  Sim sim;
  MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
  MakeBox("Wall", Vector3(3, 1.5f, 0), Vector3(1, 3, 40));
  Walker* w = MakeWalker(Vector3(0, 0.05f, 0), Vector3(3, 0, 3));
  sim.Seconds(2);
  // The wall's near face is at 3 - 0.5 = 2.5, less the radius of 0.5 gives 2. Along z nothing is
  // lost: 3 per second for 2 s is 6, and the next check leaves some margin.
  EXPECT_NEAR(Feet(w).x, 2, 0.02f);
  EXPECT_GT(Feet(w).z, 5.5f);
  EXPECT_TRUE(HasFlag(w->last, CollisionFlags::Sides));
  EXPECT_TRUE(HasFlag(w->last, CollisionFlags::Below));
  bool wall = false;
  // The hits include the ground as well, so only those on the wall are checked, and at least one
  // must exist.
  for (const auto& h : w->hits)
    if (h.gameObject->name == "Wall") {
      wall = true;
      EXPECT_NEAR(h.normal.x, -1, 1e-3f);
      EXPECT_NEAR(h.point.x, 2.5f, 0.02f);
    }
  EXPECT_TRUE(wall);
}

struct SlopeCase {
  float degrees;
  bool climbs;
};

class Slopes : public ::testing::TestWithParam<SlopeCase> {};

TEST_P(Slopes, ClimbsSlopesUpToTheLimit) {
  Sim sim;
  MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
  // A long slab turned about z, rising towards +x from x = 2.
  float a = GetParam().degrees * Mathf::Deg2Rad;
  BoxCollider* ramp = MakeBox("Ramp", Vector3::zero(), Vector3(20, 1, 6));
  ramp->transform()->SetRotation(Quaternion::Euler(0, 0, GetParam().degrees));
  // Places the slab so that the lower edge of its upper face lies at (2, 0), flush with the
  // ground; a lip there would test the step offset instead. That corner is (-10, 0.5) before
  // turning. At 20 degrees the centre comes to about (11.57, 2.95), and adding the turned corner
  // gives (2, 0) again.
  ramp->transform()->SetPosition(Vector3(2 + 10 * std::cos(a) + 0.5f * std::sin(a), 10 * std::sin(a) - 0.5f * std::cos(a), 0));
  Walker* w = MakeWalker(Vector3(0, 0.05f, 0), Vector3(3, 0, 0));
  w->GetComponent<CharacterController>()->slopeLimit = 45;
  sim.Seconds(3);
  if (GetParam().climbs)
    EXPECT_GT(Feet(w).y, 2);
  else
    EXPECT_LT(Feet(w).y, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Angles, Slopes, ::testing::Values(SlopeCase{20, true}, SlopeCase{35, true},
                                                           SlopeCase{60, false}));

TEST(CharacterController, SetsOffTriggersOnItsWay) {
  Sim sim;
  std::vector<std::string> log;
  MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
  // The zone covers x from 3.5 to 4.5. The walker covers about 9 units in 3 s, so it enters and
  // leaves well before the end.
  BoxCollider* zone = MakeBox("Zone", Vector3(4, 1, 0), Vector3(1, 2, 4));
  zone->isTrigger = true;
  Listen(zone->gameObject(), "zone", &log);
  Walker* w = MakeWalker(Vector3(0, 0.05f, 0), Vector3(3, 0, 0));
  Listen(w->gameObject(), "player", &log);
  sim.Seconds(3);
  std::vector<std::string> expected = {"zone:TriggerEnter:Player", "player:TriggerEnter:Zone",
                                       "zone:TriggerExit:Player", "player:TriggerExit:Zone"};
  EXPECT_EQ(Changes(log), expected);
  // Triggers do not stop it, nor report a hit.
  EXPECT_GT(Feet(w).x, 7);
  for (const auto& h : w->hits) EXPECT_NE(h.gameObject->name, "Zone");
}

// Triggers on the controller's own object and children (a hand, a pick-up sensor) ride with
// it: they never meet the controller itself, only what they reach.
TEST(CharacterController, TriggersItCarriesMeetOthersButNotItself) {
  Sim sim;
  std::vector<std::string> log;
  MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
  Walker* w = MakeWalker(Vector3(0, 0.05f, 0), Vector3(3, 0, 0));
  auto* own = w->gameObject()->AddComponent<SphereCollider>();
  own->isTrigger = true;
  own->center = Vector3(0, 1, 0);
  GameObject* hand = GameObject::Create("Hand", w->transform());
  hand->transform()->SetLocalPosition(Vector3(0, 1.6f, 0));
  auto* reach = hand->AddComponent<SphereCollider>();
  reach->isTrigger = true;
  reach->radius = 1.5f;
  // With a body on the controller's object the triggers still ride with it.
  w->gameObject()->AddComponent<Rigidbody>()->isKinematic = true;
  Listen(w->gameObject(), "player", &log);
  Listen(hand, "hand", &log);
  // The two capsules pass 1.8 apart, more than their radii of 0.5 + 0.5, so they never touch. The
  // hand's sphere reaches 1.5 + 0.5 = 2, so it alone meets the enemy on the way past.
  Walker* enemy = MakeWalker(Vector3(4, 0.05f, 1.8f), Vector3::zero());
  enemy->gameObject()->name = "Enemy";
  sim.Seconds(3);
  // The hand's calls reach the body's object too.
  std::vector<std::string> expected = {"hand:TriggerEnter:Enemy", "player:TriggerEnter:Enemy",
                                       "hand:TriggerExit:Enemy", "player:TriggerExit:Enemy"};
  EXPECT_EQ(Changes(log), expected);
}

// A solid collider on a bone that sticks out of the capsule moves with the controller and
// never holds it back or pushes it away.
TEST(CharacterController, SolidCollidersItCarriesDoNotBlockIt) {
  Sim sim;
  MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
  Walker* w = MakeWalker(Vector3(0, 0.05f, 0), Vector3(3, 0, 0));
  GameObject* hand = GameObject::Create("Hand", w->transform());
  // At 0.6 with a radius of 0.2 the sphere reaches 0.8 from the axis, 0.3 beyond the capsule. If
  // it counted as an obstacle, the walker would fall short of the 3 units expected after one
  // second.
  hand->transform()->SetLocalPosition(Vector3(0.6f, 1, 0));
  hand->AddComponent<SphereCollider>()->radius = 0.2f;
  sim.Seconds(1);
  EXPECT_NEAR(Feet(w).x, 3, 0.1f);
  EXPECT_NEAR(Feet(w).y, 0, 0.02f);
  for (const auto& h : w->hits) EXPECT_NE(h.gameObject, hand);
}

TEST(CharacterController, DynamicBodiesLandOnIt) {
  Sim sim;
  MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
  Walker* w = MakeWalker(Vector3(0, 0.05f, 0), Vector3::zero());
  Rigidbody* ball = MakeBall("Ball", Vector3(0, 4, 0), 0.25f);
  sim.Seconds(2);
  // The ball rests on top of the capsule: 2 for its height plus the ball's radius of 0.25. It was
  // dropped right above the axis, so it doesn't roll off.
  EXPECT_NEAR(ball->transform()->position().y, 2.25f, 0.05f);
  EXPECT_NEAR(Feet(w).y, 0, 0.02f);
  RaycastHit hit;
  // The controller is also found by raycasts, like any other collider.
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 1, -5), Vector3::forward(), &hit));
  EXPECT_EQ(hit.gameObject(), w->gameObject());
}

TEST(CharacterController, SimpleMoveFallsByItselfAndMovesAtTheSpeed) {
  Sim sim;
  MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
  GameObject* go = GameObject::Create("Runner");
  go->transform()->SetPosition(Vector3(0, 2, 0));
  auto* cc = go->AddComponent<CharacterController>();
  cc->center = Vector3(0, 1, 0);
  bool grounded = false;
  for (int i = 0; i < 120; ++i) {
    sim.Frames(1);
    // SimpleMove takes a speed, not a distance, so it isn't multiplied by the frame time. It
    // applies gravity itself and ignores y: the 50 upwards must not lift the runner.
    grounded = cc->SimpleMove(Vector3(0, 50, 2));
  }
  EXPECT_TRUE(grounded);
  EXPECT_NEAR(go->transform()->position().y, 0, 0.02f);
  EXPECT_NEAR(cc->velocity().z, 2, 0.01f);
  EXPECT_GT(go->transform()->position().z, 3);
}

TEST(CharacterController, MovingADisabledControllerDoesNothing) {
  Sim sim;
  GameObject* go = GameObject::Create("Off");
  auto* cc = go->AddComponent<CharacterController>();
  cc->SetEnabled(false);
  // A disabled controller is left where it is and reports no contact, and the attempt is logged as
  // a warning.
  EXPECT_EQ(cc->Move(Vector3(1, 0, 0)), CollisionFlags::None);
  EXPECT_EQ(go->transform()->position(), Vector3::zero());
  EXPECT_TRUE(sim.log().Contains("not active", LogLevel::Warning));
}

TEST(CharacterController, ABodyOnTheSameObjectLeavesTheMovingToIt) {
  Sim sim;
  MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
  Walker* w = MakeWalker(Vector3(0, 0.05f, 0), Vector3(2, 0, 0));
  w->gameObject()->AddComponent<CapsuleCollider>()->center = Vector3(0, 1, 0);
  // This body is not kinematic, so by itself it would fall and be pushed out of the controller's
  // capsule. With a controller on the same object it must leave the position to Move, and its own
  // vertical velocity stays exactly 0.
  auto* rb = w->gameObject()->AddComponent<Rigidbody>();
  sim.Seconds(1);
  // Neither pulled down by gravity nor held back by its own capsule.
  EXPECT_NEAR(Feet(w).y, 0, 0.02f);
  EXPECT_NEAR(Feet(w).x, 2, 0.1f);
  EXPECT_EQ(rb->velocity().y, 0);
}
