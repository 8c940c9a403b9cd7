// The steps of a character controller's move, each made on its own against a small scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "PhysicsFixtures.h"
#include "engine/physics/detail/ControllerMove.h"
#include "engine/testing/Sim.h"

using namespace engine;
using namespace physics_test;
using engine::detail::ControllerMove;
using engine::testing::Sim;

namespace {

class HitLog : public Behaviour {
 public:
  std::vector<std::string> names;
  void OnControllerColliderHit(const ControllerColliderHit& hit) override { names.push_back(hit.gameObject->name); }
};

// A capsule 2 high with radius 0.5 whose centre stands 1 above its feet; the skin is 0.01.
class ControllerMoveTest : public ::testing::Test {
 protected:
  std::unique_ptr<Sim> sim = std::make_unique<Sim>();
  CharacterController* cc = nullptr;

  void Fresh() {
    sim.reset();
    sim = std::make_unique<Sim>();
  }

  CharacterController* Player(Vector3 feet) {
    GameObject* go = GameObject::Create("Player");
    go->transform()->SetPosition(feet);
    cc = go->AddComponent<CharacterController>();
    cc->center = Vector3(0, 1, 0);
    sim->Frames(1);
    return cc;
  }
  ControllerMove Begin() { return ControllerMove(PhysicsSystem::Instance().world3D(), *cc); }
  void Ground() { MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20)); }
};

TEST_F(ControllerMoveTest, DepenetrateMovesOnlyTheCapsuleOutOfWhatCameIntoIt) {
  Ground();
  Player(Vector3(0, 0.005f, 0));
  MakeBox("Crate", Vector3(0.7f, 1, 0), Vector3(1, 1, 1));  // 0.3 into the capsule's side
  ControllerMove move = Begin();
  ASSERT_TRUE(move.ok());
  move.Depenetrate();
  EXPECT_NEAR(move.center().x, -0.3f, 0.01f);
  EXPECT_NEAR(move.center().y, 1.005f, 0.01f);
  EXPECT_EQ(move.flags(), CollisionFlags::None);
  EXPECT_EQ(cc->transform()->position(), Vector3(0, 0.005f, 0));  // nothing written before Commit
}

TEST_F(ControllerMoveTest, VerticalStopsShortOfTheFirstTouch) {
  struct Case {
    const char* name;
    float feet;
    float amount;
    float travel;
    CollisionFlags flag;
    const char* touched;  // null: nothing
  };
  const Case cases[] = {
      {"down onto the ground", 0.5f, -1, 0.49f, CollisionFlags::Below, "Ground"},
      {"resting on the ground counts as touching", 0.005f, -0.001f, 0, CollisionFlags::Below, "Ground"},
      {"down through the air", 5, -0.2f, 0.2f, CollisionFlags::None, nullptr},
      {"up under the ceiling", 0.005f, 1, 0.485f, CollisionFlags::Above, "Ceiling"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Ground();
    MakeBox("Ceiling", Vector3(0, 3, 0), Vector3(20, 1, 20));  // its underside at 2.5
    Player(Vector3(0, c.feet, 0));
    ControllerMove move = Begin();
    float went = move.Vertical(c.amount, c.amount < 0 ? CollisionFlags::Below : CollisionFlags::Above);
    EXPECT_NEAR(went, c.travel, 2e-3f);
    EXPECT_NEAR(move.center().y, 1 + c.feet + (c.amount < 0 ? -went : went), 1e-4f);
    EXPECT_EQ(move.flags(), c.flag);
    ASSERT_EQ(move.hits().size(), c.touched ? 1u : 0u);
    if (c.touched) {
      EXPECT_EQ(move.hits()[0].hit.gameObject->name, c.touched);
    }
  }
}

TEST_F(ControllerMoveTest, WalkSlidesAlongAWallAndClimbsALowStepOnlyWhenLifted) {
  Ground();
  MakeBox("Wall", Vector3(2, 2, 0), Vector3(1, 4, 20));    // its face at x = 1.5
  MakeBox("Step", Vector3(0, 0.1f, -2), Vector3(4, 0.2f, 1));  // 0.2 high, its face at z = -1.5
  Player(Vector3(0, 0.005f, 0));
  {
    ControllerMove move = Begin();
    EXPECT_FALSE(move.Walk(Vector3(3, 0, 1), false));
    EXPECT_NEAR(move.center().x, 0.99f, 0.01f);
    EXPECT_NEAR(move.center().z, 1, 0.01f);  // slid along the face for the rest
    EXPECT_TRUE(HasFlag(move.flags(), CollisionFlags::Sides));
  }
  {
    ControllerMove move = Begin();
    EXPECT_FALSE(move.Walk(Vector3(0, -0.01f, -1.5f), false));
    // Held where its rounded bottom meets the step's edge: 0.305 below its centre, so
    // sqrt(0.25 - 0.305^2) = 0.396 before the face.
    EXPECT_NEAR(move.center().z, -1.104f, 0.01f);
    EXPECT_TRUE(HasFlag(move.flags(), CollisionFlags::Sides));
    EXPECT_NEAR(move.center().y, 1.005f, 0.01f);
  }
  {
    ControllerMove move = Begin();
    EXPECT_TRUE(move.Walk(Vector3(0, -0.01f, -1.5f), true));
    EXPECT_NEAR(move.center().z, -1.5f, 0.01f);
    EXPECT_NEAR(move.center().y, 1.2f, 0.02f);  // on top of the step
    EXPECT_TRUE(HasFlag(move.flags(), CollisionFlags::Below));
    EXPECT_TRUE(move.Standing(Vector3(0, 1.005f, 0)));
  }
}

TEST_F(ControllerMoveTest, StandingAcceptsALowStepsEdgeAndRefusesASteepFace) {
  MakeBox("Step", Vector3(1.5f, 0.1f, 0), Vector3(1, 0.2f, 4));  // top at 0.2, its edge at x = 1
  BoxCollider* steep = MakeBox("Steep", Vector3(-3, 0, 0), Vector3(1, 6, 4));
  steep->transform()->SetRotation(Quaternion::Euler(0, 0, 30));  // faces 60 degrees from level
  Player(Vector3(0.6f, 2, 0));
  {
    // Down onto the step's edge: the touch is not level, the top just beyond it is.
    ControllerMove move = Begin();
    move.Vertical(-3, CollisionFlags::Below);
    ASSERT_EQ(move.hits().size(), 1u);
    EXPECT_LT(move.hits()[0].hit.normal.y, std::cos(45 * Mathf::Deg2Rad));
    EXPECT_TRUE(move.Standing(move.center()));
    // Lifted there from far below, the edge is higher than a step.
    EXPECT_FALSE(move.Standing(move.center() - Vector3(0, 1, 0)));
  }
  {
    ControllerMove move = Begin();
    move.SetCenter(Vector3(-2.2f, 5, 0));
    move.Vertical(-5, CollisionFlags::Below);
    ASSERT_EQ(move.hits().size(), 1u);
    EXPECT_EQ(move.hits()[0].hit.gameObject->name, "Steep");
    EXPECT_FALSE(move.Standing(move.center()));
  }
}

TEST_F(ControllerMoveTest, CommitWritesThePoseAndReportSendsEachColliderOnce) {
  Ground();
  MakeBox("WallX", Vector3(2, 2, 0), Vector3(1, 4, 20));
  MakeBox("WallZ", Vector3(0, 2, 2), Vector3(20, 4, 1));
  Player(Vector3(0, 0.005f, 0));
  auto* log = cc->gameObject()->AddComponent<HitLog>();
  ControllerMove move = Begin();
  move.Walk(Vector3(3, -0.01f, 3), false);
  move.Walk(Vector3(1, -0.01f, 1), false);  // into the same corner again
  move.Commit();
  EXPECT_EQ(cc->collisionFlags(), move.flags());
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_NEAR(cc->transform()->position().x, 0.99f, 0.01f);
  EXPECT_NEAR(cc->transform()->position().z, 0.99f, 0.01f);
  EXPECT_TRUE(log->names.empty());  // nothing reported before Report
  move.Report();
  std::vector<std::string> names = log->names;
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Ground", "WallX", "WallZ"}));
}

}  // namespace
