// The first-person controller, its camera rig and view, its input and the ladder: moving by the
// rig's yaw, looking with damping, limits and recoil, aiming slows looking, the third-person
// camera kept out of walls, the view switch and which objects show.
#include "engine/input/TouchInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "survival/world/FPSInputController.h"
#include "survival/world/Ladder.h"
#include "survival/world/MouseLooking.h"
#include "tests/survival/world/FPSKit.h"

namespace {

using namespace survival_kit;

// Counts the view changes told to the character.
class ViewWatcher : public Behaviour {
  ENGINE_MESSAGES(ViewWatcher, Behaviour, {"OnViewChanged", &ViewWatcher::OnViewChanged})

 public:
  int changes = 0;
  void OnViewChanged() { ++changes; }
};

class FPSControllerTest : public SurvivalGame {
 protected:
  CharacterSystem* hero = nullptr;
  FPSController* fps = nullptr;
  FPSRig r;

  void SetUp() override {
    SurvivalGame::SetUp();
    hero = Play();
    ASSERT_NE(hero, nullptr);
    fps = hero->GetComponent<FPSController>();
    r = AddFPSRig(hero);
    TouchInput::LockCursor(true);
    sim.Frames(1);
  }
  void TearDown() override { TouchInput::LockCursor(false); }
};

TEST_F(FPSControllerTest, MoveInputIsClampedThenSquaredAndTurnedByTheRig) {
  const float speed = hero->GetCurrentMoveSpeed();
  struct Case {
    Vector3 input;
    float length;
  } cases[] = {{{1, 0, 1}, 1}, {{0.5f, 0, 0}, 0.25f}, {{0, 0, 0}, 0}, {{0, 0, 3}, 1}};
  for (const Case& c : cases) {
    fps->Move(c.input);
    EXPECT_NEAR(hero->Motor->inputMoveDirection.magnitude(), c.length * speed, 1e-4f) << c.input.x << "," << c.input.z;
  }
  hero->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  fps->Move(Vector3(0, 0, 1));
  const Vector3 moved = hero->Motor->inputMoveDirection;
  EXPECT_NEAR(moved.x, speed, 1e-4f);
  EXPECT_NEAR(moved.z, 0, 1e-4f);
}

TEST_F(FPSControllerTest, LookingTurnsTheBodyAndPitchesTheRigWithinThePresetsLimits) {
  hero->MovementPreset[0].FPSCameraMinY = -30;
  hero->MovementPreset[0].FPSCameraMaxY = 30;
  fps->Aim(Vector2(2, 10));  // 30 degrees of yaw, 150 of pitch asked
  sim.Frames(1);
  fps->Aim(Vector2());
  EXPECT_NEAR(fps->rotationX, 30, 1e-3f);
  EXPECT_FLOAT_EQ(fps->rotationY, 30);
  EXPECT_FLOAT_EQ(fps->rotationYtemp, 30);
  EXPECT_NEAR(hero->transform()->eulerAngles().y, 30, 1e-2f);
  EXPECT_NEAR(Vector3::Angle(r.rig->transform()->forward(), hero->transform()->forward()), 30, 1e-2f);

  // Recoil adds to the yaw and decays by a twentieth a frame.
  fps->Kick(Vector2(10, 0));
  sim.Frames(1);
  EXPECT_NEAR(fps->kickPower.x, 9.5f, 1e-4f);
  EXPECT_NEAR(hero->transform()->eulerAngles().y, 39.5f, 1e-2f);
}

TEST_F(FPSControllerTest, AimingNarrowsTheViewAndSlowsLooking) {
  fps->Zoom(20, Vector3(-0.1f, 0.05f, 0));
  sim.Frames(1);
  EXPECT_FLOAT_EQ(fps->sensitivityXMult, 1.0f / 3);
  EXPECT_FLOAT_EQ(r.camera->fieldOfView, 40);  // halfway there each frame
  sim.Frames(1);
  EXPECT_FLOAT_EQ(r.camera->fieldOfView, 30);
  EXPECT_EQ(r.rig->aimOffset, Vector3(-0.1f, 0.05f, 0));
  EXPECT_TRUE(r.rig->zooming);

  fps->Zoom(20, Vector3(-0.1f, 0.05f, 0));  // the second press ends aiming
  sim.Frames(1);
  EXPECT_EQ(fps->aimPosition, Vector3::zero());
  EXPECT_FLOAT_EQ(fps->sensitivityXMult, 1);
  EXPECT_FLOAT_EQ(fps->fovTarget, 60);
}

TEST_F(FPSControllerTest, ThirdPersonShowsTheBodyAndKeepsTheCameraOutOfWalls) {
  auto* watcher = hero->gameObject()->AddComponent<ViewWatcher>();
  EXPECT_FALSE(r.body->activeSelf());  // first person hides the body
  EXPECT_EQ(r.rig->FPSItemView->transform()->localScale(), Vector3::one());

  fps->SwithView();
  sim.Frames(30);
  EXPECT_EQ(watcher->changes, 1);  // once per change, not every frame
  EXPECT_TRUE(r.body->activeSelf());
  EXPECT_EQ(r.rig->FPSItemView->transform()->localScale(), Vector3::zero());
  EXPECT_NEAR((r.camera->transform()->localPosition() - Vector3(1, 0, -2)).magnitude(), 0, 1e-3f);

  // A wall between the shoulder and the camera brings the camera to the wall.
  const Vector3 back = r.rig->transform()->position() + r.rig->transform()->right() - r.rig->transform()->forward();
  GameObject* wall = GameObject::Create("Wall");
  wall->transform()->SetPosition(back - r.rig->transform()->forward() * 0.05f);
  wall->AddComponent<BoxCollider>()->size = Vector3(3, 3, 0.1f);
  Physics::SyncTransforms();
  sim.Frames(1);
  EXPECT_NEAR((r.camera->transform()->position() - back).magnitude(), 0, 0.05f);

  fps->SwithSideView();
  EXPECT_EQ(r.rig->ThirdViewInvert, -1);
  fps->SwithView();
  sim.Frames(2);  // the view tells the rig after the frame, the rig moves on the next
  EXPECT_EQ(watcher->changes, 2);
  EXPECT_FALSE(r.body->activeSelf());
  EXPECT_EQ(r.camera->transform()->localPosition(), Vector3::zero());
}

TEST_F(FPSControllerTest, TheOwnBodyDoesNotPushTheThirdPersonCamera) {
  GameObject* pack = GameObject::Create("Backpack", hero->transform());
  pack->transform()->SetLocalPosition(Vector3(1, 1.5f, -1));
  pack->AddComponent<BoxCollider>()->size = Vector3(0.5f, 0.5f, 0.5f);
  fps->SwithView();
  sim.Frames(30);
  EXPECT_NEAR((r.camera->transform()->localPosition() - Vector3(1, 0, -2)).magnitude(), 0, 1e-3f);
}

TEST_F(FPSControllerTest, KeysSwitchTheViewAndTheLadderLiftsTheForwardInput) {
  hero->gameObject()->AddComponent<FPSInputController>();
  sim.Frames(1);
  const int f = sim.frame();
  ASSERT_TRUE(sim.Script(std::vector<std::string>{sim.At(f + 1) + "key V down", sim.At(f + 2) + "key V up",
                                                  sim.At(f + 3) + "key B down", sim.At(f + 4) + "key B up"}));
  sim.RunTo(f + 2);
  EXPECT_TRUE(r.view->ThirdView);
  sim.RunTo(f + 4);
  EXPECT_EQ(r.rig->ThirdViewInvert, -1);

  fps->Move(Vector3(0, 0, 1));
  hero->Motor->SetEnabled(false);
  GameObject* ladder = GameObject::Create("Ladder");
  const float y = hero->transform()->position().y;
  ladder->AddComponent<Ladder>()->OnTriggerStay(*hero->controller.get());
  EXPECT_NEAR(hero->transform()->position().y - y, Time::deltaTime(), 1e-5f);
  EXPECT_TRUE(hero->Motor->climb);
}

TEST_F(FPSControllerTest, AStandAloneLookFollowsTheMouseWithADelayAndAStun) {
  auto* look = GameObject::Create("Watcher")->AddComponent<MouseLooking>();
  sim.Frames(1);
  const int f = sim.frame();
  ASSERT_TRUE(sim.Script(std::vector<std::string>{sim.At(f + 1) + "axis Mouse X 1", sim.At(f + 2) + "axis Mouse X 0"}));
  sim.RunTo(f + 2);
  EXPECT_FLOAT_EQ(look->rotationXtemp, 15);
  EXPECT_FLOAT_EQ(look->rotationX, 5 + 10.0f / 3);  // a third of the way each frame: 5, then 10/3
  sim.Frames(1);
  EXPECT_NEAR(look->rotationX, 5 + 10.0f / 3 + 20.0f / 9, 1e-4f);
  look->Stun(20);
  sim.Frames(1);
  EXPECT_FLOAT_EQ(look->stunY, 19);
  EXPECT_NEAR(Vector3::Angle(look->transform()->forward(), Vector3(look->transform()->forward().x, 0,
                                                                    look->transform()->forward().z)),
              19, 0.05f);
}

}  // namespace
