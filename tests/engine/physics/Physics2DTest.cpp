/*
 * Runs small 2D scenes through a simulated frame loop and checks what bodies, colliders and
 * queries report. Each test makes its own Sim first, builds objects on it, and then either steps
 * time with Frames or Seconds or queries Physics2D directly. Contact calls reach a log through the
 * journal that Listen attaches, and Changes strips the stay entries before the comparison. The
 * expected numbers follow from the sizes and positions in each test, so moving an object means
 * working them out again.
 */
#include <gtest/gtest.h>

#include "PhysicsFixtures.h"
#include "engine/testing/Sim.h"

using namespace engine;
using namespace physics_test;
using engine::testing::Sim;

namespace {

// Adds no Rigidbody2D, so the box stays put unless the caller adds one through the returned
// collider. The size is the full width and height: size 1 at x = 3 covers 2.5 to 3.5.
BoxCollider2D* Box2D(const std::string& name, Vector2 pos, Vector2 size = Vector2(1, 1), int layer = 0) {
  GameObject* go = GameObject::Create(name);
  go->layer = layer;
  go->transform()->SetPosition(Vector3(pos.x, pos.y, 0));
  auto* box = go->AddComponent<BoxCollider2D>();
  box->size = size;
  return box;
}

// Returns the body; the circle is reached from it with GetComponent. Gravity acts on the ball
// unless the caller changes gravityScale or the body type.
Rigidbody2D* Ball2D(const std::string& name, Vector2 pos, float radius = 0.5f) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetPosition(Vector3(pos.x, pos.y, 0));
  go->AddComponent<CircleCollider2D>()->radius = radius;
  return go->AddComponent<Rigidbody2D>();
}

class Slider2D : public Behaviour {
 public:
  Vector2 speed;
  void Update() override {
    // Moves the transform and leaves the body alone, which is the path the trigger test needs. The
    // speed is in units a second, and world space keeps the direction the same if the object is
    // turned.
    transform()->Translate(Vector3(speed.x, speed.y, 0) * Time::deltaTime(), Space::World);
  }
};

}  // namespace

TEST(Physics2D, GravityScaleCanMakeABodyFallUpwards) {
  Sim sim(50);
  EXPECT_EQ(Physics2D::gravity(), Vector2(0, -9.81f));
  Rigidbody2D* up = Ball2D("Up", Vector2(0, 0));
  up->gravityScale = -2;
  Rigidbody2D* down = Ball2D("Down", Vector2(5, 0));
  Rigidbody2D* still = Ball2D("Still", Vector2(10, 0));
  still->gravityScale = 0;
  // One second in 50 steps: scale -2 turns -9.81 into +19.62. The exact rise is 9.81, while adding
  // up the speed step by step gives about 10.01; the tolerance of 0.3 covers that.
  sim.Frames(50);
  EXPECT_NEAR(up->velocity().y, 2 * 9.81f, 0.02f);
  EXPECT_NEAR(down->velocity().y, -9.81f, 0.02f);
  EXPECT_NEAR(up->transform()->position().y, 9.81f, 0.3f);
  EXPECT_EQ(still->transform()->position(), Vector3(10, 0, 0));
  EXPECT_EQ(up->position(), Vector2(up->transform()->position().x, up->transform()->position().y));
}

TEST(Physics2D, AKinematicBodyMovedByItsTransformEntersATrigger) {
  Sim sim;
  std::vector<std::string> log;
  BoxCollider2D* zone = Box2D("Zone", Vector2(3, 0), Vector2(2, 2));
  zone->isTrigger = true;
  Listen(zone->gameObject(), "zone", &log);
  BoxCollider2D* mover = Box2D("Mover", Vector2(0, 0), Vector2(0.5f, 0.5f));
  mover->gameObject()->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
  mover->gameObject()->AddComponent<Slider2D>()->speed = Vector2(3, 0);
  Listen(mover->gameObject(), "mover", &log);
  // The mover goes from x = 0 to 9. The zone covers 2 to 4 and the mover reaches 0.25 to each
  // side, so they meet at 1.75 and part at 4.25: one enter and one exit each, the zone's entry
  // first.
  sim.Seconds(3);
  std::vector<std::string> expected = {"zone:TriggerEnter2D:Mover", "mover:TriggerEnter2D:Zone",
                                       "zone:TriggerExit2D:Mover", "mover:TriggerExit2D:Zone"};
  EXPECT_EQ(Changes(log), expected);
  EXPECT_NEAR(mover->transform()->position().x, 9, 0.05f);
}

TEST(Physics2D, BodiesCollideAndReportContacts) {
  Sim sim;
  std::vector<std::string> log;
  BoxCollider2D* ground = Box2D("Ground", Vector2(0, -0.5f), Vector2(20, 1));
  ground->material.bounciness = 0.8f;
  // The ball's lowest point starts 2.5 above the ground's top at y = 0, so it lands after about
  // 0.71 s at some 7 units a second. If 0.8 of the speed survives a bounce, it lands again near
  // 1.86 s and 2.77 s, which gives the four changes required below.
  Rigidbody2D* ball = Ball2D("Ball", Vector2(0, 3));
  ball->GetComponent<CircleCollider2D>()->material.bounciness = 0.8f;
  struct Probe : Behaviour {
    std::vector<Collision2D> enters;
    // Copies the collision, because the test reads it after the run, long after the call has
    // returned.
    void OnCollisionEnter2D(const Collision2D& c) override { enters.push_back(c); }
  };
  auto* probe = ball->gameObject()->AddComponent<Probe>();
  Listen(ball->gameObject(), "ball", &log);
  sim.Seconds(3);
  auto changes = Changes(log);
  ASSERT_GE(changes.size(), 4u);
  EXPECT_EQ(changes[0], "ball:CollisionEnter2D:Ground");
  EXPECT_EQ(changes[1], "ball:CollisionExit2D:Ground");
  EXPECT_EQ(changes[2], "ball:CollisionEnter2D:Ground");
  // The collision is told from the ball's side: collider and gameObject are the ground's, the
  // "other" fields are the ball's own. The normal points up, from the ground to the ball.
  const Collision2D& c = probe->enters.at(0);
  EXPECT_EQ(c.collider, ground);
  EXPECT_EQ(c.otherCollider, ball->GetComponent<CircleCollider2D>());
  EXPECT_EQ(c.gameObject, ground->gameObject());
  EXPECT_EQ(c.otherRigidbody, ball);
  EXPECT_LT(c.relativeVelocity.y, -6);
  ASSERT_FALSE(c.contacts.empty());
  EXPECT_NEAR(c.contacts[0].normal.y, 1, 1e-3f);
  EXPECT_NEAR(c.contacts[0].point.y, 0, 0.1f);
}

TEST(Physics2D, RaycastsFindTheNearestAndHonourMasks) {
  Sim sim;
  LayerMask::SetLayerName(10, "Glass");
  // The ray along x meets the glass at 2.5 and the wall at 5.5. Hidden lies on layer 2 at y 4.5 to
  // 5.5, out of the way of that ray.
  BoxCollider2D* glass = Box2D("Glass", Vector2(3, 0), Vector2(1, 1), 10);
  BoxCollider2D* wall = Box2D("Wall", Vector2(6, 0));
  Box2D("Hidden", Vector2(1.5f, 5), Vector2(1, 1), 2);
  RaycastHit2D hit = Physics2D::Raycast(Vector2::zero(), Vector2::right());
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, glass);
  EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
  EXPECT_NEAR(hit.point.x, 2.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
  EXPECT_EQ(hit.transform, glass->transform());

  hit = Physics2D::Raycast(Vector2::zero(), Vector2::right(), Mathf::Infinity, Physics2D::AllLayersBut("Glass"));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, wall);
  EXPECT_EQ(~LayerMask::GetMask({"Glass"}), Physics2D::AllLayersBut("Glass"));
  EXPECT_FALSE(Physics2D::Raycast(Vector2::zero(), Vector2::right(), 2));
  // The fraction is the distance over the ray's length: 2.5 / 10.
  RaycastHit2D partial = Physics2D::Raycast(Vector2::zero(), Vector2::right(), 10);
  EXPECT_NEAR(partial.fraction, 0.25f, 1e-3f);
  // Default masks skip "Ignore Raycast".
  EXPECT_FALSE(Physics2D::Raycast(Vector2(1.5f, 0), Vector2::up()));
  EXPECT_TRUE(Physics2D::Raycast(Vector2(1.5f, 0), Vector2::up(), Mathf::Infinity, Physics2D::AllLayers));

  auto all = Physics2D::RaycastAll(Vector2::zero(), Vector2::right());
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider, glass);
  EXPECT_EQ(all[1].collider, wall);
  EXPECT_TRUE(Physics2D::Linecast(Vector2::zero(), Vector2(7, 0)));
  // Starts at x = 4, already past the glass, which ends at 3.5.
  EXPECT_EQ(Physics2D::Linecast(Vector2(4, 0), Vector2(7, 0)).collider, wall);
  // Layer names are set by static calls and not on this test's objects, so the name given above is
  // taken back for the tests that follow.
  LayerMask::ResetLayerNames();
}

TEST(Physics2D, RaysStartingInsideHitAtOnceUnlessToldNot) {
  Sim sim;
  Box2D("Around", Vector2::zero(), Vector2(2, 2));
  Box2D("Ahead", Vector2(5, 0));
  RaycastHit2D hit = Physics2D::Raycast(Vector2::zero(), Vector2::right());
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject()->name, "Around");
  EXPECT_EQ(hit.distance, 0);
  // Inside a shape no face has been crossed, so the normal is the ray's direction reversed.
  EXPECT_EQ(hit.normal, Vector2(-1, 0));
  Physics2D::SetQueriesStartInColliders(false);
  hit = Physics2D::Raycast(Vector2::zero(), Vector2::right());
  EXPECT_EQ(hit.collider->gameObject()->name, "Ahead");
}

TEST(Physics2D, OverlapsFindCollidersInCreationOrder) {
  Sim sim;
  Box2D("B", Vector2(1.2f, 0));
  Box2D("A", Vector2(-1.2f, 0), Vector2(1, 1), 8);
  // The disc's lowest point is 1.2 - 0.4 = 0.8, inside the query circle of radius 1, so it counts
  // as the third hit until trigger hits are switched off.
  CircleCollider2D* trigger = GameObject::Create("T")->AddComponent<CircleCollider2D>();
  trigger->isTrigger = true;
  trigger->transform()->SetPosition(Vector3(0, 1.2f, 0));
  trigger->radius = 0.4f;
  auto found = Physics2D::OverlapCircleAll(Vector2::zero(), 1);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0]->gameObject()->name, "B");
  EXPECT_EQ(found[1]->gameObject()->name, "A");
  EXPECT_EQ(Physics2D::OverlapCircle(Vector2::zero(), 1)->gameObject()->name, "B");
  // Bit 8 is A's layer alone, so the mask overrides B's place at the head of the list.
  EXPECT_EQ(Physics2D::OverlapCircle(Vector2::zero(), 1, 1 << 8)->gameObject()->name, "A");
  EXPECT_EQ(Physics2D::OverlapCircle(Vector2(5, 5), 1), nullptr);
  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_EQ(Physics2D::OverlapCircleAll(Vector2::zero(), 1).size(), 2u);
  EXPECT_EQ(Physics2D::OverlapPoint(Vector2(1.2f, 0.4f))->gameObject()->name, "B");
  EXPECT_EQ(Physics2D::OverlapBoxAll(Vector2::zero(), Vector2(3, 0.5f), 0).size(), 2u);
}

TEST(Physics2D, ShapesFollowTheTransformsZRotationAndScale) {
  Sim sim;
  // A thin bar turned 90 degrees about z stands upright.
  BoxCollider2D* bar = Box2D("Bar", Vector2(0, 0), Vector2(4, 0.2f));
  bar->transform()->SetRotation(Quaternion::Euler(0, 0, 90));
  // Lying flat the bar would reach only y = 0.1 and this ray at 1.5 would miss it.
  EXPECT_TRUE(Physics2D::Raycast(Vector2(-2, 1.5f), Vector2::right()));
  EXPECT_FALSE(Physics2D::Raycast(Vector2(-5, 0), Vector2::down()));
  CircleCollider2D* disc = GameObject::Create("Disc")->AddComponent<CircleCollider2D>();
  disc->transform()->SetPosition(Vector3(10, 0, 0));
  disc->transform()->SetLocalScale(Vector3(3, 3, 1));
  // The offset is in local units and is scaled like the radius: 1 * 3 = 3.
  disc->offset = Vector2(0, 1);
  RaycastHit2D hit = Physics2D::Raycast(Vector2(10, 10), Vector2::down());
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.point.y, 4.5f, 1e-3f);  // centre 3 up, radius 1.5
  Bounds b = disc->bounds();
  EXPECT_NEAR(b.center.y, 3, 1e-3f);
  EXPECT_NEAR(b.size.x, 3, 1e-3f);
}

TEST(Physics2D, PolygonAndEdgeColliders) {
  Sim sim;
  // An L: its notch at the upper right is empty.
  auto* l = GameObject::Create("L")->AddComponent<PolygonCollider2D>();
  // The corners go round the outline in order, with the inward corner at (1, 1).
  l->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  EXPECT_TRUE(l->OverlapPoint(Vector2(0.5f, 1.5f)));
  EXPECT_FALSE(l->OverlapPoint(Vector2(1.5f, 1.5f)));
  EXPECT_TRUE(Physics2D::Raycast(Vector2(1.5f, 5), Vector2::down()));
  // The ray drops through the notch to the foot's top at y = 1. A convex hull of the same points
  // would stop it at 1.5.
  EXPECT_NEAR(Physics2D::Raycast(Vector2(1.5f, 5), Vector2::down()).point.y, 1, 1e-3f);
  auto* floor = GameObject::Create("Floor")->AddComponent<EdgeCollider2D>();
  floor->points = {{-10, -3}, {0, -4}, {10, -3}};
  Rigidbody2D* ball = Ball2D("Ball", Vector2(0, -1));
  // Moved before the first step, so the ball falls from x = -5. The floor there is at y = -3.5 and
  // slopes down to (0, -4), where a ball of radius 0.5 rests with its centre near -3.5.
  ball->gameObject()->transform()->SetPosition(Vector3(-5, 0, 0));
  sim.Seconds(4);
  // Rolled down into the dip.
  EXPECT_NEAR(ball->transform()->position().x, 0, 1);
  EXPECT_LT(ball->transform()->position().y, -3);
  EXPECT_GT(ball->transform()->position().y, -4);
}

TEST(Physics2D, BodySettingsAndForces) {
  Sim sim(50);
  // The four balls are far enough apart that none touches another during the run.
  Rigidbody2D* a = Ball2D("A", Vector2(0, 0));
  a->gravityScale = 0;
  a->mass = 2;
  Rigidbody2D* b = Ball2D("B", Vector2(-50, 20));
  b->gravityScale = 0;
  b->drag = 1;
  Rigidbody2D* c = Ball2D("C", Vector2(0, -10));
  c->gravityScale = 0;
  c->SetFreezeRotation(true);
  Rigidbody2D* k = Ball2D("K", Vector2(15, 0));
  k->SetIsKinematic(true);
  sim.Frames(1);
  a->AddForce(Vector2(4, 0), ForceMode2D::Impulse);
  b->SetVelocity(Vector2(10, 0));
  c->AddTorque(5, ForceMode2D::Impulse);
  k->MovePosition(Vector2(16, 1));
  sim.Frames(1);
  EXPECT_NEAR(a->velocity().x, 2, 1e-4f);
  EXPECT_EQ(c->angularVelocity(), 0);
  EXPECT_NEAR(k->transform()->position().x, 16, 1e-4f);
  EXPECT_NEAR(k->transform()->position().y, 1, 1e-4f);
  sim.Frames(1);
  EXPECT_NEAR(k->transform()->position().x, 16, 1e-4f);  // moved once, not kept moving
  sim.Frames(49);
  // The velocity was set before 1 + 1 + 49 = 51 steps, and each divides it by 1 + drag * dt =
  // 1.02, leaving about 3.64.
  EXPECT_NEAR(b->velocity().x, 10 * std::pow(1 / 1.02f, 51), 0.05f);
  a->SetAngularVelocity(90);
  sim.Frames(50);
  // Angles are in degrees. Over one second a drag of 0.05 takes off about half of 5 %, so 90
  // becomes about 87.75.
  EXPECT_NEAR(a->rotation(), 90 * (1 - 0.05f * 0.5f), 3);  // a little angular drag
  EXPECT_NEAR(a->transform()->eulerAngles().z, a->rotation(), 0.01f);
}

TEST(Physics2D, LayersAndIgnoredPairsLetBodiesThrough) {
  Sim sim;
  Box2D("Ground", Vector2(0, -0.5f), Vector2(20, 1), 9);
  Rigidbody2D* passes = Ball2D("Passes", Vector2(-3, 1));
  // The layer is set after the collider was added and must still count when the first step filters
  // pairs.
  passes->gameObject()->layer = 8;
  Rigidbody2D* lands = Ball2D("Lands", Vector2(0, 1));
  Rigidbody2D* ignored = Ball2D("Ignored", Vector2(3, 1));
  Physics2D::IgnoreLayerCollision(8, 9);
  Physics2D::IgnoreCollision(ignored->GetComponent<Collider2D>(), GameObject::Find("Ground")->GetComponent<Collider2D>());
  // Asked with the layers swapped: the pair has no order.
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
  // The 2D matrix is its own.
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
  sim.Seconds(1);
  // A ball that meets nothing falls about 4.9 in the second, well below -1; the one that lands
  // stops with its centre a radius above y = 0.
  EXPECT_LT(passes->transform()->position().y, -1);
  EXPECT_LT(ignored->transform()->position().y, -1);
  EXPECT_NEAR(lands->transform()->position().y, 0.5f, 0.05f);
}
