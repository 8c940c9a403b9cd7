/*
 * Drives 3D bodies through a simulated loop, mostly at 50 frames a second so that one frame is one
 * step of 0.02 s and the expected speeds can be worked out step by step. Most tests build a scene,
 * run one frame so that the bodies are in the world, act on them, and read velocities and poses
 * after a known number of steps. Later tests cover what must survive change: a replaced body, a
 * copied object, a new scene, a repeated run and a moved parent.
 */
#include <gtest/gtest.h>

#include "PhysicsFixtures.h"
#include "engine/testing/Sim.h"

using namespace engine;
using namespace physics_test;
using engine::testing::Sim;

namespace {

// Gravity and angular drag are off, so after a push nothing in this setup slows the spin or bends
// the path. The collider is a box of the default size, 1 on each side.
Rigidbody* FloatingBox(const std::string& name, Vector3 pos, float mass = 1) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetPosition(pos);
  go->AddComponent<BoxCollider>();
  auto* rb = go->AddComponent<Rigidbody>();
  rb->mass = mass;
  rb->useGravity = false;
  rb->angularDrag = 0;
  return rb;
}

// Runs exactly one fixed step (the frame loop at 50 frames a second has one per frame).
void OneStep(Sim& sim) { sim.Frames(1); }

}  // namespace

TEST(Rigidbody, FallsUnderGravityUnlessToldNot) {
  Sim sim(50);
  Rigidbody* falling = MakeBall("Falling", Vector3(0, 100, 0));
  Rigidbody* floating = MakeBall("Floating", Vector3(5, 100, 0));
  floating->useGravity = false;
  Rigidbody* kinematic = MakeBall("Kinematic", Vector3(10, 100, 0));
  kinematic->isKinematic = true;
  sim.Frames(50);
  EXPECT_NEAR(falling->velocity().y, -9.81f, 0.01f);
  // Adding the speed step by step gives a fall of about 5.00 where the formula gives 4.905; the
  // tolerance covers the difference.
  EXPECT_NEAR(falling->transform()->position().y, 100 - 0.5f * 9.81f, 0.15f);
  EXPECT_EQ(floating->transform()->position(), Vector3(5, 100, 0));
  EXPECT_EQ(kinematic->transform()->position(), Vector3(10, 100, 0));
  // Gravity on again: it starts falling.
  floating->useGravity = true;
  sim.Frames(10);
  // Ten steps add 0.2 s of gravity, about -1.96, counted from when it was switched on.
  EXPECT_LT(floating->velocity().y, -1);
}

struct ForceCase {
  ForceMode mode;
  float expectedSpeed;  // after one 0.02 s step, pushing (10, 0, 0) on 2 kg
};

// Holds no state; it only gives both tests below the same set of cases.
class ForceModes : public ::testing::TestWithParam<ForceCase> {};

TEST_P(ForceModes, ChangeVelocityAsTheModeSays) {
  Sim sim(50);
  Rigidbody* rb = FloatingBox("Box", Vector3::zero(), 2);
  // Lets the body come into the world first; the next test covers a push given before that.
  sim.Frames(1);
  rb->AddForce(Vector3(10, 0, 0), GetParam().mode);
  OneStep(sim);
  EXPECT_NEAR(rb->velocity().x, GetParam().expectedSpeed, 1e-4f);
  // A force lasts one step only.
  OneStep(sim);
  EXPECT_NEAR(rb->velocity().x, GetParam().expectedSpeed, 1e-4f);
}

// A push given while the object is inactive, before its body exists, acts on its first step.
TEST_P(ForceModes, ActTheSameWhenGivenBeforeTheBodyExists) {
  Sim sim(50);
  GameObject* go = GameObject::Create("Box");
  // Made inactive before the components are added, so no body exists when the force is given.
  go->SetActive(false);
  go->AddComponent<BoxCollider>();
  auto* rb = go->AddComponent<Rigidbody>();
  rb->mass = 2;
  rb->useGravity = false;
  rb->AddForce(Vector3(10, 0, 0), GetParam().mode);
  sim.Frames(2);  // inactive: nothing moves, nothing is lost
  // The stored push must act once, on the first active step, and not again on the second.
  go->SetActive(true);
  OneStep(sim);
  EXPECT_NEAR(rb->velocity().x, GetParam().expectedSpeed, 1e-4f);
  OneStep(sim);
  EXPECT_NEAR(rb->velocity().x, GetParam().expectedSpeed, 1e-4f);
}

// Both tests run with each case. Force: 10 / 2 kg * 0.02 s = 0.1. Acceleration leaves out the
// mass: 10 * 0.02 = 0.2. Impulse leaves out the time: 10 / 2 = 5. VelocityChange leaves out both:
// 10.
INSTANTIATE_TEST_SUITE_P(All, ForceModes,
                         ::testing::Values(ForceCase{ForceMode::Force, 0.1f}, ForceCase{ForceMode::Acceleration, 0.2f},
                                           ForceCase{ForceMode::Impulse, 5}, ForceCase{ForceMode::VelocityChange, 10}));

TEST(Rigidbody, ForcesOffTheCentreAndTorquesTurnIt) {
  Sim sim(50);
  Rigidbody* pushed = FloatingBox("Pushed", Vector3::zero());
  Rigidbody* twisted = FloatingBox("Twisted", Vector3(5, 0, 0));
  Rigidbody* frozen = FloatingBox("Frozen", Vector3(10, 0, 0));
  // The flags combine with |. Rotation and x are held, so of the push (3, 0, 3) below only the z
  // part is left.
  frozen->constraints = RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionX;
  sim.Frames(1);
  // The arm (0.5, 0, 0) crossed with the push (0, 0, 1) gives a turn of -0.5 about y, while the
  // centre still gets the whole push.
  pushed->AddForceAtPosition(Vector3(0, 0, 1), Vector3(0.5f, 0, 0), ForceMode::Impulse);
  twisted->AddTorque(Vector3(0, 2, 0), ForceMode::VelocityChange);
  frozen->AddTorque(Vector3(0, 2, 0), ForceMode::VelocityChange);
  frozen->AddForce(Vector3(3, 0, 3), ForceMode::VelocityChange);
  OneStep(sim);
  EXPECT_NEAR(pushed->velocity().z, 1, 1e-4f);
  EXPECT_LT(pushed->angularVelocity().y, -0.1f);  // pushed forward on its right side: turns left
  EXPECT_NEAR(twisted->angularVelocity().y, 2, 1e-4f);
  EXPECT_EQ(frozen->angularVelocity(), Vector3::zero());
  EXPECT_NEAR(frozen->velocity().x, 0, 1e-6f);
  EXPECT_NEAR(frozen->velocity().z, 3, 1e-4f);
  sim.Frames(10);
  // Ten more steps show that held axes do not creep.
  EXPECT_EQ(frozen->transform()->rotation(), Quaternion::identity());
  EXPECT_NEAR(frozen->transform()->position().x, 10, 1e-5f);
}

TEST(Rigidbody, ExplosionsPushAwayWithinTheirRadius) {
  Sim sim(50);
  Rigidbody* near = FloatingBox("Near", Vector3(0, 0, 2));
  Rigidbody* edge = FloatingBox("Edge", Vector3(0, 0, -4));
  Rigidbody* far = FloatingBox("Far", Vector3(10, 0, 0));
  sim.Frames(1);
  // The strength falls off in a line from the centre to the radius 5, measured to the body's
  // nearest point: 1 - 1.5 / 5 = 0.7 for the near box and 1 - 3.5 / 5 = 0.3 for the edge one. The
  // far box begins at 9.5 and gets nothing.
  for (Rigidbody* rb : {near, edge, far}) rb->AddExplosionForce(10, Vector3::zero(), 5, 1, ForceMode::Impulse);
  OneStep(sim);
  // Nearest point 1.5 away: 70 % of the force, away from the blast and lifted by the modifier.
  EXPECT_GT(near->velocity().z, 5);
  EXPECT_GT(near->velocity().y, 1);
  EXPECT_LT(edge->velocity().z, 0);
  EXPECT_GT(near->velocity().magnitude(), edge->velocity().magnitude());
  // The lift changes the direction of the push and not its size: 0.7 * 10 on a mass of 1.
  EXPECT_NEAR(near->velocity().magnitude(), 7, 0.05f);
  EXPECT_EQ(far->velocity(), Vector3::zero());
}

TEST(Rigidbody, DragSlowsItDown) {
  Sim sim(50);
  Rigidbody* rb = FloatingBox("Box", Vector3::zero());
  rb->drag = 1;
  sim.Frames(1);
  // Set after the first frame, so that exactly 50 steps of drag follow and about 3.7 is left.
  rb->SetVelocity(Vector3(10, 0, 0));
  sim.Frames(50);
  // v / (1 + drag * dt) at every step.
  EXPECT_NEAR(rb->velocity().x, 10 * std::pow(1 / 1.02f, 50), 0.05f);
}

TEST(Rigidbody, RestingBodiesFallAsleepAndWake) {
  Sim sim(50);
  MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
  // Starts 0.1 above the ground, so it has to land and settle before it can sleep.
  Rigidbody* box = FloatingBox("Box", Vector3(0, 0.6f, 0));
  box->useGravity = true;
  sim.Seconds(5);
  EXPECT_TRUE(box->IsSleeping());
  box->WakeUp();
  EXPECT_FALSE(box->IsSleeping());
  box->AddForce(Vector3(0, 5, 0), ForceMode::VelocityChange);
  sim.Frames(5);
  // Five steps at about 5 units a second lift the box from 0.5 to roughly 0.94.
  EXPECT_GT(box->transform()->position().y, 0.7f);
  Rigidbody* other = FloatingBox("Other", Vector3(5, 5, 5));
  sim.Frames(1);
  other->Sleep();
  EXPECT_TRUE(other->IsSleeping());
}

TEST(Rigidbody, SleepersWakeWhenWhatHoldsThemUpMovesOrGoes) {
  Sim sim(50);
  BoxCollider* shelf = MakeBox("Shelf", Vector3(0, -0.5f, 0), Vector3(4, 1, 4));
  BoxCollider* ledge = MakeBox("Ledge", Vector3(10, -0.5f, 0), Vector3(4, 1, 4));
  Rigidbody* a = MakeBall("A", Vector3(0, 0.5f, 0));
  Rigidbody* b = MakeBall("B", Vector3(10, 0.5f, 0));
  sim.Seconds(4);
  ASSERT_TRUE(a->IsSleeping());
  ASSERT_TRUE(b->IsSleeping());
  // The sleeping balls themselves are not touched: one loses its support, the other's is moved
  // away through its transform.
  Destroy(shelf->gameObject());
  ledge->transform()->SetPosition(Vector3(10, -5, 0));
  sim.Seconds(0.5);
  // In half a second a free fall covers about 1.2, from 0.5 down to about -0.7. A ball that slept
  // on would still be at 0.5.
  EXPECT_LT(a->transform()->position().y, -0.5f);
  EXPECT_LT(b->transform()->position().y, -0.5f);
}

TEST(Rigidbody, KinematicBodiesMoveByMovePositionAndPushOthers) {
  Sim sim(50);
  Rigidbody* paddle = FloatingBox("Paddle", Vector3::zero());
  paddle->isKinematic = true;
  Rigidbody* ball = FloatingBox("Ball", Vector3(1.5f, 0, 0));
  sim.Frames(1);
  for (int i = 0; i < 25; ++i) {
    // A target holds for one step, so the loop gives a new one each frame. That is 0.1 in 0.02 s,
    // or 5 units a second, and 2.5 after 25 frames.
    paddle->MovePosition(paddle->position() + Vector3(0.1f, 0, 0));
    sim.Frames(1);
  }
  EXPECT_NEAR(paddle->transform()->position().x, 2.5f, 1e-4f);
  // The paddle's front ends at 3.0, so a box of size 1 that is pushed ahead of it has its centre
  // at about 3.5 or beyond.
  EXPECT_GT(ball->transform()->position().x, 3.4f);
  // The box must have gained speed, not merely have been shifted out of the way.
  EXPECT_GT(ball->velocity().x, 1);
  paddle->MoveRotation(Quaternion::Euler(0, 90, 0));
  sim.Frames(1);
  EXPECT_EQ(paddle->transform()->rotation(), Quaternion::Euler(0, 90, 0));
}

TEST(Rigidbody, ADynamicBodyMovedByItsTransformGoesOnFromThere) {
  Sim sim(50);
  Rigidbody* rb = FloatingBox("Box", Vector3::zero());
  sim.Frames(1);
  rb->SetVelocity(Vector3(1, 0, 0));
  sim.Frames(10);
  rb->transform()->SetPosition(Vector3(0, 5, 0));
  sim.Frames(1);
  // The new place replaces the 0.2 travelled before, while the velocity carries on: one step at
  // speed 1 adds 0.02.
  EXPECT_NEAR(rb->transform()->position().x, 0.02f, 1e-4f);
  EXPECT_NEAR(rb->transform()->position().y, 5, 1e-5f);
  EXPECT_NEAR(rb->velocity().x, 1, 1e-4f);
}

TEST(Rigidbody, ColliderChildrenShareOneBodyAndItsCentreOfMass) {
  Sim sim(50);
  GameObject* root = GameObject::Create("Dumbbell");
  auto* rb = root->AddComponent<Rigidbody>();
  rb->useGravity = false;
  // Two equal spheres at either side balance at the origin.
  for (float x : {-1.0f, 1.0f}) {
    GameObject* end = GameObject::Create("End", root->transform());
    end->transform()->SetLocalPosition(Vector3(x, 0, 0));
    end->AddComponent<SphereCollider>();
  }
  GameObject* lump = GameObject::Create("Lump", root->transform());
  lump->transform()->SetLocalPosition(Vector3(0, 3, 0));
  lump->AddComponent<SphereCollider>()->radius = 0.001f;
  sim.Frames(1);
  EXPECT_NEAR(rb->centerOfMass().x, 0, 1e-4f);
  // Parts count by volume. Weighed equally, the three would put the centre at y = 1.
  EXPECT_NEAR(rb->centerOfMass().y, 0, 1e-3f);  // the lump has almost no volume
  rb->SetCenterOfMass(Vector3(1, 0, 0));
  EXPECT_EQ(rb->centerOfMass(), Vector3(1, 0, 0));
  // The root is still at the origin and not turned, so local and world centre are the same.
  EXPECT_EQ(rb->worldCenterOfMass(), Vector3(1, 0, 0));
  rb->SetAngularVelocity(Vector3(0, 1, 0));
  sim.Frames(50);
  // It turned about the new centre: that point stayed put, the origin went round it.
  EXPECT_NEAR(rb->worldCenterOfMass().x, 1, 1e-3f);
  // After about one radian round a circle of radius 1 the origin has moved nearly 1.
  EXPECT_GT(Vector3::Distance(root->transform()->position(), Vector3::zero()), 0.5f);
}

TEST(Rigidbody, ReplacingTheBodyKeepsTheCollidersInTheWorld) {
  Sim sim(50);
  MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
  Rigidbody* rb = MakeBall("Ball", Vector3(0, 3, 0));
  sim.Frames(10);
  // Fetched first, because rb must not be used once it is destroyed.
  GameObject* go = rb->gameObject();
  DestroyImmediate(rb);
  // Without a body the collider is static where it was.
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 0), Vector3::down(), &hit));
  EXPECT_EQ(hit.gameObject(), go);
  EXPECT_EQ(hit.rigidbody, nullptr);
  // A new body on the same object takes over the collider already there: the ball lands, and the
  // hit then names the new body.
  Rigidbody* fresh = go->AddComponent<Rigidbody>();
  fresh->constraints = RigidbodyConstraints::FreezeRotation;
  sim.Seconds(2);
  EXPECT_NEAR(go->transform()->position().y, 0.5f, 0.05f);
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 0), Vector3::down(), &hit));
  EXPECT_EQ(hit.rigidbody, fresh);
}

TEST(Rigidbody, CopiesFromTemplatesAreBodiesOfTheirOwn) {
  Sim sim(50);
  MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
  Rigidbody* original = MakeBall("Ball", Vector3(0, 3, 0));
  // The copy starts at the same height 3 to the side, so both should land alike without touching.
  GameObject* copy = GameObject::Instantiate(original->gameObject(), Vector3(3, 3, 0), Quaternion::identity());
  sim.Seconds(2);
  EXPECT_NEAR(original->transform()->position().y, 0.5f, 0.05f);
  EXPECT_NEAR(copy->transform()->position().y, 0.5f, 0.05f);
  EXPECT_NEAR(copy->transform()->position().x, 3, 0.01f);
}

namespace {

std::vector<Vector3> StackRun() {
  Sim sim(60);
  MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
  std::vector<Rigidbody*> boxes;
  for (int i = 0; i < 8; ++i) {
    GameObject* go = GameObject::Create("Box");
    // Steps of 1.02 leave gaps of 0.02 between the boxes, and each is shifted and turned a little
    // more than the one below, so the stack settles through many uneven contacts.
    go->transform()->SetPosition(Vector3(0.05f * i, 0.5f + 1.02f * i, 0.03f * i));
    go->transform()->SetRotation(Quaternion::Euler(0, 7.0f * i, 0));
    go->AddComponent<BoxCollider>();
    boxes.push_back(go->AddComponent<Rigidbody>());
  }
  // Given before the first step, to the fourth box from the bottom.
  boxes[3]->AddForce(Vector3(40, 0, 10), ForceMode::Impulse);
  sim.Seconds(3);
  std::vector<Vector3> out;
  // Positions are copied out while this run's Sim is still alive; the pointers are not used after
  // it.
  for (Rigidbody* rb : boxes) out.push_back(rb->transform()->position());
  return out;
}

}  // namespace

TEST(Rigidbody, RunsRepeatExactly) {
  auto a = StackRun();
  auto b = StackRun();
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    // Each float is compared exactly, so even the smallest difference between two runs of the same
    // scene fails.
    EXPECT_EQ(a[i].x, b[i].x);
    EXPECT_EQ(a[i].y, b[i].y);
    EXPECT_EQ(a[i].z, b[i].z);
  }
}

namespace {

class SetsGravity : public Behaviour {
 public:
  // The settings are made by a component that goes away with its scene, so what is left afterwards
  // is held by Physics itself.
  void Awake() override {
    Physics::SetGravity(Vector3(0, -10, 0));
    Physics::SetBounceThreshold(200);
  }
};

}  // namespace

TEST(PhysicsSettings, GravitySetInOneSceneHoldsInTheNext) {
  Sim sim(50);
  EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
  EXPECT_EQ(Physics::bounceThreshold(), 2);
  sim.rt().RegisterScene("Menu", [] { GameObject::Create("Menu")->AddComponent<SetsGravity>(); });
  sim.rt().RegisterScene("Arena", [] { MakeBall("Ball", Vector3(0, 50, 0)); });
  sim.rt().LoadNow("Menu");
  sim.Frames(1);
  // The change of scene has taken place once the next frame has run, so the checks come after it.
  SceneManager::LoadScene("Arena");
  sim.Frames(1);
  ASSERT_EQ(GameObject::Find("Menu"), nullptr);
  EXPECT_EQ(Physics::gravity(), Vector3(0, -10, 0));
  EXPECT_EQ(Physics::bounceThreshold(), 200);
  Rigidbody* ball = GameObject::Find("Ball")->GetComponent<Rigidbody>();
  sim.Frames(50);
  // Fifty steps of 0.02 s at 10 make a speed of 10. One step more would give 10.2, so the frame
  // that brought in the scene must not have moved the ball.
  EXPECT_NEAR(ball->velocity().y, -10, 0.01f);
}

TEST(PhysicsSettings, GravitySetWhileABodySleepsPullsItOnceAwake) {
  Sim sim;
  MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
  Rigidbody* ball = MakeBall("Ball", Vector3(0, 0.5f, 0));
  Rigidbody* floating = MakeBall("Floating", Vector3(5, 0.5f, 0));
  floating->useGravity = false;
  sim.Seconds(3);
  ASSERT_TRUE(ball->IsSleeping());
  // Changed while both balls may be asleep. Gravity now points up, so a ball that still had the
  // old value would stay on the ground.
  Physics::SetGravity(Vector3(0, 5, 0));
  ball->WakeUp();
  floating->WakeUp();
  sim.Seconds(1);
  EXPECT_NEAR(ball->velocity().y, 5, 0.05f);
  // Waking must not hand the new gravity to a body that has useGravity off.
  EXPECT_NEAR(floating->transform()->position().y, 0.5f, 1e-4f);
}

// A body that stood still for a while keeps its pose without reading its transforms; a move of
// anything it rides on, made by the game, must still reach the world by the next step.
TEST(Rigidbody, AMoveOfWhatAStillBodyRidesOnReachesTheWorldByTheNextStep) {
  struct Case {
    const char* name;
    // A plain function pointer, which the lambdas below convert to because they capture nothing.
    void (*move)(GameObject* holder, GameObject* body, GameObject* part);
    Vector3 partAt;  // where the offset part's centre should be found afterwards
  };
  // The part starts 1 along x from the body, and body and holder start at the origin. Moving the
  // holder to x = 4 therefore puts the part at 5, and turning the holder by -90 about y swings it
  // from (1, 0, 0) to (0, 0, 1).
  const Case cases[] = {
      {"the part moved on the body", [](GameObject*, GameObject*, GameObject* part) { part->transform()->SetLocalPosition({0, 0, 3}); },
       {0, 0, 3}},
      {"the holder above the body moved", [](GameObject* holder, GameObject*, GameObject*) { holder->transform()->SetPosition({4, 0, 0}); },
       {5, 0, 0}},
      {"the holder turned", [](GameObject* holder, GameObject*, GameObject*) { holder->transform()->SetLocalEulerAngles({0, -90, 0}); },
       {0, 0, 1}},
      {"the body itself moved", [](GameObject*, GameObject* body, GameObject*) { body->transform()->SetLocalPosition({0, 0, -2}); },
       {1, 0, -2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new simulation for each case, so no move carries over into the next.
    Sim sim(50);
    GameObject* holder = GameObject::Create("Holder");
    GameObject* body = GameObject::Create("Body", holder->transform());
    auto* rb = body->AddComponent<Rigidbody>();
    rb->isKinematic = true;
    body->AddComponent<SphereCollider>()->radius = 0.25f;
    GameObject* part = GameObject::Create("Part", body->transform());
    part->transform()->SetLocalPosition({1, 0, 0});
    part->AddComponent<BoxCollider>()->size = Vector3(0.5f, 0.5f, 0.5f);
    // Ten frames without any change let the body count as still before the move.
    sim.Frames(10);
    c.move(holder, body, part);
    OneStep(sim);
    RaycastHit hit;
    // From 5 above, with length 10, so the ray passes through the place where the part should be.
    if (!Physics::Raycast(c.partAt + Vector3(0, 5, 0), Vector3::down(), &hit, 10)) {
      ADD_FAILURE() << "nothing where the part should be";
      // Without a hit there is nothing to read below; the other cases still run.
      continue;
    }
    EXPECT_EQ(hit.collider->gameObject(), part);
    // The box is 0.5 high and centred on y = 0, so its top is at 0.25.
    EXPECT_NEAR(hit.point.y, 0.25f, 1e-4f);
  }
}
