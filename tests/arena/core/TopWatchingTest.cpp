#include <gtest/gtest.h>

#include "arena/core/TopWatchingCameraScript.h"
#include "arena/core/TopWatchingInputController.h"
#include "engine/input/Input.h"
#include "tests/arena/core/PlayerFixture.h"

namespace arena_test {
namespace {

// A battle whose main camera has only the top-down camera enabled.
class TopWatchingTest : public PlayerBattleTest {
 protected:
  void BeforeBattle() override {
    view->SetEnabled(false);
    sim.Author([this] { top = view->gameObject()->AddComponent<TopWatchingCameraScript>(); });
    top->cameraDistanceFromPlayerWhenIdle = engine::Vector3(0, 10, -4);
  }
  TopWatchingCameraScript* top = nullptr;
};

TEST_F(TopWatchingTest, TheTopCameraKeepsItsWorldOffsetAndItsInputFiresDirectly) {
  ASSERT_NE(dynamic_cast<Dunmarsh::TopWatchingInputController*>(player->InputController()), nullptr);
  engine::Vector3 offset = top->transform()->position() - Body()->position();
  EXPECT_NEAR(offset.y, 10, 1e-3f);
  EXPECT_NEAR(offset.z, -4, 1e-3f);
  Body()->SetPosition(Body()->position() + engine::Vector3(2, 0, 1));
  sim.Frames(1);
  EXPECT_NEAR(engine::Vector3::Distance(top->transform()->position() - Body()->position(), offset), 0, 1e-3f);

  // The fire stick resting: the controller fires the weapon itself; the states never shoot.
  engine::Input::TouchDown(1, engine::Vector2(852, 110));
  sim.Frames(3);
  EXPECT_GT(player->ShotsFired(), 0);
  EXPECT_EQ(std::string(player->GetState()->Name()), "IDLE");
  // Its move direction reaches no state: the move stick leaves the player standing.
  engine::Input::TouchUp(1);
  engine::Input::TouchDown(0, engine::Vector2(150, 110));
  engine::Vector3 at = Body()->position();
  sim.Frames(10);
  EXPECT_EQ(std::string(player->GetState()->Name()), "IDLE");
  EXPECT_NEAR(Body()->position().x, at.x, 1e-3f);
}

}  // namespace
}  // namespace arena_test
