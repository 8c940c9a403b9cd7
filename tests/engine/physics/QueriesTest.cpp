/*
 * Checks the 3D queries against scenes whose answers can be worked out by hand: rays, sphere
 * casts, overlaps, bounds and layer masks. Many tests query straight after building the scene,
 * without a step, so they also require that new and changed colliders are visible at once; others
 * step first or call SyncTransforms. One test instead compares two queries with each other over a
 * random crowd. The layer test needs no simulation, only the static name table, which it resets at
 * both ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "PhysicsFixtures.h"
#include "engine/core/Random.h"
#include "engine/testing/Sim.h"

using namespace engine;
using namespace physics_test;
using engine::testing::Sim;

TEST(Raycast, HitsTheNearerBoxAndSkipsMaskedLayers) {
  Sim sim;
  // The near face is at z = 4.5 and the far box's at 9.5. Layer 8 lets the mask ~(1 << 8) below
  // take out this box alone.
  BoxCollider* near = MakeBox("Near", Vector3(0, 0, 5), Vector3(1, 1, 1), 8);
  BoxCollider* far = MakeBox("Far", Vector3(0, 0, 10));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), &hit));
  EXPECT_EQ(hit.collider, near);
  EXPECT_EQ(hit.gameObject(), near->gameObject());
  EXPECT_EQ(hit.transform, near->transform());
  // There is no Rigidbody in the scene, so the hit has none to report and its transform is the
  // collider's own.
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1, 1e-3f);

  ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), &hit, Mathf::Infinity, ~(1 << 8)));
  EXPECT_EQ(hit.collider, far);
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);

  // Four units end before the face at 4.5.
  EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), 4.0f));
  EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::back(), &hit));
  // The engine's "Ignore Raycast" layer is left out of the default mask.
  far->gameObject()->layer = 2;
  // With the near box disabled, only the far box on layer 2 is left in the ray's path, so the two
  // queries that follow differ by their mask alone.
  near->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(Ray(Vector3::zero(), Vector3::forward()), &hit));
  EXPECT_TRUE(Physics::Raycast(Ray(Vector3::zero(), Vector3::forward()), &hit, 100, Physics::AllLayers));
}

TEST(Raycast, AllHitsComeNearestFirstWhateverTheCreationOrder) {
  Sim sim;
  // Created farthest first, so a list in creation order would fail. The near faces are at 8.5, 2.5
  // and 5.5, and a ray of length 7 therefore finds two of them.
  MakeBox("C", Vector3(0, 0, 9));
  MakeBox("A", Vector3(0, 0, 3));
  MakeBox("B", Vector3(0, 0, 6));
  auto hits = Physics::RaycastAll(Vector3::zero(), Vector3::forward(), 100);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject()->name, "A");
  EXPECT_EQ(hits[1].gameObject()->name, "B");
  EXPECT_EQ(hits[2].gameObject()->name, "C");
  EXPECT_LT(hits[0].distance, hits[1].distance);
  EXPECT_EQ(Physics::RaycastAll(Vector3::zero(), Vector3::forward(), 7).size(), 2u);
}

// A crowd of turned boxes, balls and capsules, many rays through it (some from inside a shape,
// some along a face): the nearest hit is the nearest of all the ray's hits, at the same point.
TEST(Raycast, TheNearestHitIsTheFirstOfAllHitsInACrowd) {
  Sim sim;
  // A fixed seed, so that a failing ray number points to the same ray on the next run.
  Random::InitState(7);
  auto somewhere = [] { return Vector3(Random::RangeF(-8, 8), Random::RangeF(-3, 3), Random::RangeF(-8, 8)); };
  for (int i = 0; i < 120; ++i) {
    GameObject* go = GameObject::Create("S" + std::to_string(i));
    go->transform()->SetPosition(somewhere());
    go->transform()->SetRotation(Quaternion::Euler(Random::RangeF(0, 360), Random::RangeF(0, 360), 0));
    if (i % 3 == 0) {
      go->AddComponent<BoxCollider>()->size = Vector3(Random::RangeF(0.2f, 4), Random::RangeF(0.2f, 1), 1);
    } else if (i % 3 == 1) {
      go->AddComponent<SphereCollider>()->radius = Random::RangeF(0.1f, 1);
    } else {
      auto* c = go->AddComponent<CapsuleCollider>();
      c->radius = Random::RangeF(0.1f, 0.6f);
      // The least height, 1.3, is more than twice the greatest radius, 1.2, so every capsule keeps
      // a straight middle part.
      c->height = Random::RangeF(1.3f, 3);
    }
  }
  // One step with the crowd complete, before the first ray.
  sim.Frames(1);
  int hits = 0;
  for (int i = 0; i < 400; ++i) {
    // Directions are not unit vectors; both queries get the same one. Every fourth ray runs almost
    // level along x.
    Vector3 from = somewhere(), dir = i % 4 == 0 ? Vector3(1, 0, Random::RangeF(-0.05f, 0.05f)) : somewhere();
    // Odd rays are 100 long and cross the whole crowd; even ones are 1 to 12 long and may end
    // before or among the shapes.
    float length = i % 2 ? 100.0f : Random::RangeF(1, 12);
    std::vector<RaycastHit> all = Physics::RaycastAll(from, dir, length);
    RaycastHit hit;
    bool any = Physics::Raycast(from, dir, &hit, length);
    // Both queries must agree on whether there is a hit at all. This also makes all[0] below
    // valid, since a ray without hits is skipped.
    ASSERT_EQ(any, !all.empty()) << i;
    if (!any) continue;
    ++hits;
    if (all.size() > 1 && all[0].distance == all[1].distance) continue;  // a tie: either is nearest
    EXPECT_EQ(hit.collider, all[0].collider) << i;
    // Compared exactly: the two queries have to arrive at the same distance, not just a close one.
    EXPECT_EQ(hit.distance, all[0].distance) << i;
    EXPECT_EQ(hit.point, all[0].point) << i;
  }
  // Keeps the test from passing with rays that mostly miss: more than 100 of the 400 must have
  // been compared or tied.
  EXPECT_GT(hits, 100);
}

TEST(Raycast, StartingInsideAColliderDoesNotSeeIt) {
  Sim sim;
  MakeBox("Around", Vector3::zero(), Vector3(2, 2, 2));
  MakeBox("Ahead", Vector3(0, 0, 5));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), &hit));
  // The 3D ray passes over the box it starts in, while the 2D one reports such a box by default.
  EXPECT_EQ(hit.gameObject()->name, "Ahead");
}

TEST(Raycast, TriggersAreHitUnlessAskedOtherwise) {
  Sim sim;
  BoxCollider* trigger = MakeBox("Trigger", Vector3(0, 0, 3));
  trigger->isTrigger = true;
  MakeBox("Wall", Vector3(0, 0, 6));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), &hit));
  EXPECT_EQ(hit.collider, trigger);
  // The argument of a single call outranks the global setting in both directions: Ignore skips the
  // trigger while the setting is on, and Collide below finds it while the setting is off.
  ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), &hit, 100, Physics::DefaultRaycastLayers,
                               QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.gameObject()->name, "Wall");
  Physics::SetQueriesHitTriggers(false);
  ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), &hit));
  EXPECT_EQ(hit.gameObject()->name, "Wall");
  ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), &hit, 100, Physics::DefaultRaycastLayers,
                               QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.collider, trigger);
}

// A trigger at the end of a chain of transforms is where the chain puts it, whichever link moved:
// the root alone, a link below it, its own centre, the root's scale, or a new root.
TEST(Raycast, ATriggerAtTheEndOfAChainIsWhereEveryMoveOfTheChainPutsIt) {
  Sim sim;
  GameObject* root = GameObject::Create("Root");
  GameObject* arm = GameObject::Create("Arm");
  GameObject* hand = GameObject::Create("Hand");
  // With false the local values are kept, so the chain adds up: arm (1, 0, 0) and hand (0, 0, 1)
  // put the hand at (1, 0, 1) and the ball's centre at (1, 0.5, 1).
  arm->transform()->SetParent(root->transform(), false);
  hand->transform()->SetParent(arm->transform(), false);
  arm->transform()->SetLocalPosition(Vector3(1, 0, 0));
  hand->transform()->SetLocalPosition(Vector3(0, 0, 1));
  auto* ball = hand->AddComponent<SphereCollider>();
  ball->isTrigger = true;
  ball->radius = 0.25f;
  ball->center = Vector3(0, 0.5f, 0);
  GameObject* other = GameObject::Create("OtherRoot");
  other->transform()->SetPosition(Vector3(-5, 0, 3));
  // Each move starts from where the one before left the chain, so their order matters. The arm
  // changes roots with true, which keeps its place in the world, and the last move shifts a root
  // the ball no longer hangs from.
  const std::vector<std::pair<const char*, std::function<void()>>> moves = {
      {"placed", [] {}},
      {"the root moves", [&] { root->transform()->SetPosition(Vector3(2, 0, -1)); }},
      {"the root moves again", [&] { root->transform()->Translate(Vector3(0.5f, 0, 0.25f)); }},
      {"the root turns", [&] { root->transform()->Rotate(Vector3(0, 90, 0)); }},
      {"a link below the root turns", [&] { arm->transform()->SetLocalRotation(Quaternion::Euler(0, 45, 0)); }},
      {"the root moves after it", [&] { root->transform()->Translate(Vector3(0, 0, 1), Space::World); }},
      {"the centre moves", [&] { ball->center = Vector3(0, 0, 0.5f); }},
      {"the root scales", [&] { root->transform()->SetLocalScale(Vector3(2, 2, 2)); }},
      {"the arm changes roots", [&] { arm->transform()->SetParent(other->transform(), true); }},
      {"the new root moves", [&] { other->transform()->Translate(Vector3(1, 0, 0)); }},
      {"the old root moves", [&] { root->transform()->Translate(Vector3(3, 0, 0)); }},
  };
  for (const auto& [what, move] : moves) {
    move();
    sim.Frames(3);
    // The expected place comes from the transforms, and the ray then asks the physics world for
    // its own view of it.
    Vector3 centre = hand->transform()->TransformPoint(ball->center);
    Vector3 scale = hand->transform()->lossyScale();
    // A sphere stays round under scale and takes the largest axis: 0.25 becomes 0.5 once the root
    // is scaled by 2.
    float radius = ball->radius * std::max({scale.x, scale.y, scale.z});
    RaycastHit hit;
    // Straight down from 5 above the centre, so the hit is the top of the ball, one radius above
    // the centre.
    ASSERT_TRUE(Physics::Raycast(centre + Vector3(0, 5, 0), Vector3::down(), &hit)) << what;
    EXPECT_EQ(hit.collider, ball) << what;
    EXPECT_NEAR(hit.point.x, centre.x, 2e-3f) << what;
    EXPECT_NEAR(hit.point.y, centre.y + radius, 2e-2f) << what;
    EXPECT_NEAR(hit.point.z, centre.z, 2e-3f) << what;
  }
}

TEST(Raycast, SeesCollidersWhereGameCodePutThem) {
  Sim sim;
  // Added and then moved in the same call: the query sees where it ended up.
  BoxCollider* box = MakeBox("Box", Vector3::zero());
  box->transform()->SetPosition(Vector3(0, 0, 4));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, -1), Vector3::forward(), &hit));
  EXPECT_NEAR(hit.point.z, 3.5f, 1e-3f);
  // Moved later: seen after the next step, or at once after SyncTransforms.
  box->transform()->SetPosition(Vector3(0, 0, 8));
  // Brings the move into the physics world without a step; the face is then at 8 - 0.5 = 7.5.
  Physics::SyncTransforms();
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, -1), Vector3::forward(), &hit));
  EXPECT_NEAR(hit.point.z, 7.5f, 1e-3f);
  box->size = Vector3(1, 1, 3);
  box->transform()->SetLocalScale(Vector3(2, 2, 2));
  sim.Frames(2);
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, -1), Vector3::forward(), &hit));
  // Size 3 scaled by 2 is 6 deep, so the face lies 3 in front of the centre at 8.
  EXPECT_NEAR(hit.point.z, 5, 1e-3f);
  // Switching the collider or its object off and on shows in the very next query, with no step or
  // sync in between.
  box->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, -1), Vector3::forward()));
  box->SetEnabled(true);
  EXPECT_TRUE(Physics::Raycast(Vector3(0, 0, -1), Vector3::forward()));
  box->gameObject()->SetActive(false);
  EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, -1), Vector3::forward()));
}

TEST(Raycast, ReportsTheBodyOfACompoundCollider) {
  Sim sim;
  GameObject* car = GameObject::Create("Car");
  car->transform()->SetPosition(Vector3(0, 0, 10));
  auto* rb = car->AddComponent<Rigidbody>();
  rb->useGravity = false;
  car->AddComponent<BoxCollider>();
  GameObject* roof = GameObject::Create("Roof", car->transform());
  roof->transform()->SetLocalPosition(Vector3(0, 2, 0));
  // The roof has a layer of its own while sharing the car's body, so a mask can drop it and keep
  // the car's box.
  roof->layer = 9;
  roof->AddComponent<SphereCollider>();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 2, 0), Vector3::forward(), &hit));
  EXPECT_EQ(hit.gameObject(), roof);
  EXPECT_EQ(hit.rigidbody, rb);
  // The transform is that of the body, although gameObject() is the part that was hit.
  EXPECT_EQ(hit.transform, car->transform());
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
  // Layers filter the parts of one body separately.
  EXPECT_FALSE(Physics::Raycast(Vector3(0, 2, 0), Vector3::forward(), 100.0f, ~(1 << 9)));
  EXPECT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3::forward(), 100.0f, ~(1 << 9)));
}

TEST(Queries, SphereCastAndLinecast) {
  Sim sim;
  MakeBox("Wall", Vector3(0, 0, 10), Vector3(4, 4, 1));
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast(Vector3(1.8f, 0, 0), 0.5f, Vector3::forward(), &hit));
  EXPECT_EQ(hit.gameObject()->name, "Wall");
  // The distance is how far the sphere's centre travels: the wall's face at 9.5 less the radius
  // 0.5. The hit point is on the face itself.
  EXPECT_NEAR(hit.distance, 9, 0.05f);
  EXPECT_NEAR(hit.point.z, 9.5f, 0.05f);
  // A thin ray at that offset would pass beside the wall.
  EXPECT_FALSE(Physics::Raycast(Vector3(2.3f, 0, 0), Vector3::forward()));
  // The wall ends at x = 2 and the sphere reaches down to 2.3 - 0.5 = 1.8, so it catches the edge.
  // The hit pointer may be null when only the answer is wanted.
  EXPECT_TRUE(Physics::SphereCast(Vector3(2.3f, 0, 0), 0.5f, Vector3::forward(), nullptr));
  EXPECT_EQ(Physics::SphereCastAll(Vector3(0, 0, 0), 0.5f, Vector3::forward()).size(), 1u);

  EXPECT_TRUE(Physics::Linecast(Vector3::zero(), Vector3(0, 0, 20), &hit));
  // The distance is in units along the line, not a fraction of its length of 20.
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
  EXPECT_FALSE(Physics::Linecast(Vector3::zero(), Vector3(0, 0, 9)));
}

TEST(Queries, OverlapSphereListsTouchingCollidersInCreationOrder) {
  Sim sim;
  MakeBox("B", Vector3(1.2f, 0, 0));
  MakeBox("A", Vector3(-1.2f, 0, 0), Vector3(1, 1, 1), 8);
  MakeBox("Far", Vector3(5, 0, 0));
  auto found = Physics::OverlapSphere(Vector3::zero(), 1);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]->gameObject()->name, "B");
  EXPECT_EQ(found[1]->gameObject()->name, "A");
  auto masked = Physics::OverlapSphere(Vector3::zero(), 1, ~(1 << 8));
  ASSERT_EQ(masked.size(), 1u);
  EXPECT_EQ(masked[0]->gameObject()->name, "B");
  // The box's top is at 0.5. The sphere's lowest point is 0.4 here and 0.6 in the next check, just
  // either side of it.
  EXPECT_TRUE(Physics::CheckSphere(Vector3(5, 0.9f, 0), 0.5f));
  EXPECT_FALSE(Physics::CheckSphere(Vector3(5, 1.1f, 0), 0.5f));
  // A sphere wholly inside a box overlaps it.
  EXPECT_EQ(Physics::OverlapSphere(Vector3(5, 0, 0), 0.1f).size(), 1u);
  // The extents are half sizes: 1 reaches past the boxes' inner faces at 0.7, where a full width
  // of 1 would stop at 0.5.
  EXPECT_EQ(Physics::OverlapBox(Vector3::zero(), Vector3(1, 0.4f, 0.4f)).size(), 2u);
}

TEST(Queries, MeshCollidersAreHitOnTheirTriangles) {
  Sim sim;
  GameObject* go = GameObject::Create("Ramp");
  auto* mesh = go->AddComponent<MeshCollider>();
  // A single triangle in the plane y = 0 over x, z in [0, 4].
  mesh->SetMesh({{0, 0, 0}, {4, 0, 0}, {0, 0, 4}}, {0, 2, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(1, 5, 1), Vector3::down(), &hit));
  EXPECT_NEAR(hit.distance, 5, 1e-3f);
  // Takes the absolute value, so the normal may point to either side of the triangle.
  EXPECT_NEAR(Mathf::Abs(hit.normal.y), 1, 1e-3f);
  // Inside the square of the bounds but beyond the slanted edge, since 3 + 3 is more than 4.
  EXPECT_FALSE(Physics::Raycast(Vector3(3, 5, 3), Vector3::down()));
  Bounds b = mesh->bounds();
  EXPECT_EQ(b.min(), Vector3(0, 0, 0));
  EXPECT_EQ(b.max(), Vector3(4, 0, 4));
}

TEST(Queries, ColliderBoundsFollowShapeAndTransform) {
  Sim sim;
  BoxCollider* box = MakeBox("Box", Vector3(1, 2, 3), Vector3(2, 4, 6));
  box->center = Vector3(0, 1, 0);
  EXPECT_EQ(box->bounds().center, Vector3(1, 3, 3));
  EXPECT_EQ(box->bounds().size, Vector3(2, 4, 6));
  box->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  // A quarter turn about y swaps the x and z sizes: (2, 4, 6) becomes (6, 4, 2). The centre offset
  // lies on the axis and stays.
  EXPECT_EQ(box->bounds().size, Vector3(6, 4, 2));
  EXPECT_TRUE(box->bounds().Contains(Vector3(1, 3, 3)));
  box->SetEnabled(false);
  // A disabled collider has empty bounds.
  EXPECT_EQ(box->bounds().size, Vector3::zero());
}

TEST(Layers, NamesMasksAndTheEngineDefaults) {
  // Starts from the defaults whatever names earlier tests have set.
  LayerMask::ResetLayerNames();
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::LayerToName(4), "Water");
  EXPECT_EQ(LayerMask::LayerToName(5), "UI");
  EXPECT_EQ(LayerMask::NameToLayer("Enemy"), -1);
  // Layers are bits of an int, 0 to 31; a number outside gives an empty name.
  EXPECT_EQ(LayerMask::LayerToName(40), "");
  LayerMask::SetLayerName(9, "Enemy");
  EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 9);
  // A name without a layer adds no bit, so the result is 512 + 16.
  EXPECT_EQ(LayerMask::GetMask({"Enemy", "Water", "Nothing"}), (1 << 9) | (1 << 4));
  EXPECT_EQ(Physics2D::AllLayersBut("Enemy"), ~(1 << 9));
  LayerMask::ResetLayerNames();
  EXPECT_EQ(LayerMask::NameToLayer("Enemy"), -1);
}
