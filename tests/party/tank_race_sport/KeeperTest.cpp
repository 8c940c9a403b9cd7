#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/testing/Sim.h"
#include "party/tank_race_sport/soccer/AiScript.h"

namespace {

// A keeper guarding the top goal line of a field whose halves meet at y = 0: it may move in
// x -3..3, y 4..9, and starts at (0, 8).
class KeeperTest : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  engine::Ref<AiScript> keeper;
  engine::Ref<engine::GameObject> ball;

  static engine::Transform* Holder(const char* name, float up, float down, float left, float right) {
    auto* holder = engine::GameObject::Create(name);
    const engine::Vector3 ends[] = {{0, up, 0}, {0, down, 0}, {left, 0, 0}, {right, 0, 0}};
    for (const auto& at : ends) engine::GameObject::Create("End", holder->transform())->transform()->SetPosition(at);
    return holder->transform();
  }

  void SetUp() override {
    sim.LoadScene("Soccer", [&] {
      ball = engine::GameObject::Create("Ball");
      ball->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
      auto* sensor = engine::GameObject::Create("KeeperSense");
      sensor->AddComponent<Sense>()->Puck = ball->GetComponent<engine::Rigidbody2D>();
      auto* go = engine::GameObject::Create("Keeper");
      go->transform()->SetPosition({0, 8, 0});
      keeper = go->AddComponent<AiScript>();
      keeper->MaxMovementSpeed = 4;
      keeper->CheckTarget = sensor;
      keeper->PlayerBoundaryHolder = Holder("KeeperArea", 9, 4, -3, 3);
      keeper->PuckBoundaryHolder = Holder("OwnHalf", 10, 0, -10, 10);
    });
  }
  engine::Vector3 At() const { return keeper->transform()->position(); }
};

TEST_F(KeeperTest, WaitsASecondThenGoesForTheBallInItsHalfWithinItsRectangle) {
  ball->transform()->SetPosition({8, 2, 0});
  sim.Seconds(0.9);
  EXPECT_EQ(At(), engine::Vector3(0, 8, 0));
  engine::Vector3 last = At();
  for (int i = 0; i < 30; ++i) {
    sim.Frames(1);
    EXPECT_LE((At() - last).magnitude(), 4 * 0.02f * 1.01f + 1e-4f);  // never beyond its top speed
    last = At();
  }
  sim.Seconds(5);
  EXPECT_NEAR(At().x, 3, 1e-3);  // the ball's place, clamped to the rectangle
  EXPECT_NEAR(At().y, 4, 1e-3);
}

TEST_F(KeeperTest, WithTheBallInTheOtherHalfItKeepsToItsLineNearTheBallsX) {
  ball->transform()->SetPosition({1, -5, 0});
  sim.Seconds(8);
  EXPECT_NEAR(At().y, 8, 1e-3);
  EXPECT_NEAR(At().x, 1, 1.0f + 1e-3f);
  EXPECT_FALSE(keeper->isFirstTimeInOpponentsHalf);
  float offset = keeper->offsetXFromTarget;
  ball->transform()->SetPosition({2, -5, 0});
  sim.Seconds(1);
  EXPECT_EQ(keeper->offsetXFromTarget, offset);  // drawn once per visit of the other half
}

// The same keeper on a field whose goals lie at the ends of x, guarding the right one: it goes
// for the ball in its half and keeps to its starting x, near the ball's y, while the ball is
// in the other half.
TEST_F(KeeperTest, OnAFieldAlongXItGuardsItsRightGoalLineTheSameWay) {
  keeper->transform()->SetPosition({8, 0, 0});
  keeper->IsXField = true;
  keeper->PlayerBoundaryHolder = Holder("RightArea", 2, -2, 6, 8);
  keeper->PuckBoundaryHolder = Holder("RightHalf", 5, -5, 0, 9);
  keeper->Start();  // read the new rectangles and starting place
  ball->transform()->SetPosition({-5, 1.5f, 0});
  sim.Seconds(3);
  EXPECT_NEAR(At().x, 8, 1e-3f);
  EXPECT_NEAR(At().y, 1.5f, 1.01f);  // within the drawn offset of the ball's y
  ball->transform()->SetPosition({4, -5, 0});
  sim.Seconds(3);
  EXPECT_NEAR(At().x, 6, 1e-3f);   // the ball clamped into its rectangle
  EXPECT_NEAR(At().y, -2, 1e-3f);
}

}  // namespace
