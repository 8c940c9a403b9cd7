/*
 * Runs objects along waypoint paths and checks how they turn, loop and start. Path builds the
 * waypoints as child objects, a mover is given the path and a speed, and the simulation is then
 * stepped while position and waypoint index are read. MoveOnPath sets off by itself, while
 * MoveOnPathScript waits until a HazardTrigger has been entered by a player.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics2D.h"
#include "engine/testing/Sim.h"
#include "party/hub/HazardTrigger.h"
#include "party/hub/MoveOnPath.h"
#include "party/hub/MoveOnPathScript.h"

namespace {

class PathMoverTest : public ::testing::Test {
 protected:
  engine::testing::Sim sim;

  // CollectPath has to come after the children are created, since it gathers them into path_objs.
  // An empty list gives a path with no waypoints.
  static TransformPathScript* Path(std::initializer_list<engine::Vector3> points) {
    auto* go = engine::GameObject::Create("Path");
    auto* path = go->AddComponent<TransformPathScript>();
    for (const auto& p : points) engine::GameObject::Create("Point", go->transform())->transform()->SetPosition(p);
    path->CollectPath();
    return path;
  }
};

TEST_F(PathMoverTest, TheMoverCutsCornersByItsReachDistanceAndLoops) {
  engine::Ref<MoveOnPath> mover;
  sim.Author([&] {
    TransformPathScript* path = Path({{10, 0, 0}, {10, 10, 0}});
    mover = engine::GameObject::Create("Saw")->AddComponent<MoveOnPath>();
    mover->PathToFollow = path;
    mover->speed = 6;  // 0.1 a frame
  });
  ASSERT_EQ(mover->PathToFollow->path_objs.size(), 2u);
  // It turns for the second waypoint from the first frame that begins within 1 of the first.
  float closest = 100;
  // The corner is 10 units away at 0.1 a frame, so the turn comes after about 90 frames. The limit
  // of 400 ends the loop if it never does.
  while (mover->CurrentWayPointID == 0 && sim.frame() < 400) {
    sim.Frames(1);
    engine::Vector3 p = mover->transform()->position();
    closest = std::min(closest, (p - engine::Vector3(10, 0, 0)).magnitude());
  }
  // A frame that begins just within 1 still moves another 0.1 towards the corner, which gives 0.9.
  // The tolerance is about one frame's step.
  EXPECT_NEAR(closest, 0.9f, 0.11f);
  sim.Frames(20);
  EXPECT_GT(mover->transform()->position().y, 1);
  EXPECT_LT(mover->transform()->position().x, 10);  // never reached the corner
  // Two seconds cover 12 units. About 8 remain to the second waypoint, so the mover wraps to index
  // 0 and is on its way back, still well short of the first.
  sim.Seconds(2);
  EXPECT_EQ(mover->CurrentWayPointID, 0);  // after the last comes the first
}

TEST_F(PathMoverTest, OneWaypointHoldsTheMoverAndNoWaypointsOrABadIndexAreHarmless) {
  engine::Ref<MoveOnPath> one, none, bad;
  sim.Author([&] {
    TransformPathScript* single = Path({{1, 0, 0}});
    one = engine::GameObject::Create("One")->AddComponent<MoveOnPath>();
    one->PathToFollow = single;
    one->speed = 5;
    none = engine::GameObject::Create("None")->AddComponent<MoveOnPath>();
    none->PathToFollow = Path({});
    none->speed = 5;
    bad = engine::GameObject::Create("Bad")->AddComponent<MoveOnPath>();
    bad->PathToFollow = single;
    // The path has one waypoint, so index 7 is out of range. The mover must still end up at that
    // waypoint.
    bad->CurrentWayPointID = 7;
    bad->speed = 5;
  });
  sim.Seconds(1);
  // An exact comparison: the mover lands on the point without overshooting or trembling around it,
  // even though the reach distance was met earlier.
  EXPECT_EQ(one->transform()->position(), engine::Vector3(1, 0, 0));
  EXPECT_EQ(one->CurrentWayPointID, 0);
  EXPECT_EQ(none->transform()->position(), engine::Vector3());
  EXPECT_EQ(bad->transform()->position(), engine::Vector3(1, 0, 0));
}

TEST_F(PathMoverTest, TheFirstPlayerInTheTriggerStartsTheMoverForGood) {
  engine::Ref<MoveOnPathScript> mover;
  engine::Ref<HazardTrigger> trigger;
  engine::Ref<engine::GameObject> player;
  sim.Author([&] {
    mover = engine::GameObject::Create("Log")->AddComponent<MoveOnPathScript>();
    mover->PathToFollow = Path({{5, 0, 0}});
    mover->speed = 1;
    auto* area = engine::GameObject::Create("Area");
    // The area is at y = 10 and the player starts at y = -10, so nothing touches the trigger at
    // first.
    area->transform()->SetPosition({0, 10, 0});
    area->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
    trigger = area->AddComponent<HazardTrigger>();
    trigger->MS = mover;
    player = engine::GameObject::Create("PlayerRed");
    player->tag = "Player";
    player->transform()->SetPosition({0, -10, 0});
    player->AddComponent<engine::Rigidbody2D>()->gravityScale = 0;
    player->AddComponent<engine::CircleCollider2D>();
  });
  sim.Seconds(0.5);
  // Half a second at speed 1 would have shown as movement, so the mover is really waiting.
  EXPECT_EQ(mover->transform()->position(), engine::Vector3());
  player->transform()->SetPosition({0, 10, 0});
  sim.Frames(3);
  EXPECT_TRUE(mover->IsMove);
  EXPECT_TRUE(trigger->ChackPlayer);
  // Leaving the area must not stop the mover, which goes on towards (5, 0, 0).
  player->transform()->SetPosition({0, -10, 0});
  sim.Seconds(1);
  EXPECT_TRUE(mover->IsMove);
  EXPECT_GT(mover->transform()->position().x, 0.5f);
}

}  // namespace
