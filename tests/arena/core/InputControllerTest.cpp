#include <gtest/gtest.h>

#include "arena/core/GameApp.h"
#include "arena/core/TPSInputController.h"
#include "engine/core/Platform.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/testing/Sim.h"
#include "uikit/ResolutionConstant.h"

namespace {

using Dunmarsh::InputController;
using Dunmarsh::InputInfo;
using engine::Input;
using engine::Vector2;

TEST(StickLayoutTest, EveryMatchingRowOverridesTheOnesBefore) {
  struct Case {
    int w, h;
    float moveX, fireX, y;
  } cases[] = {
      {960, 640, 110, 852, 530},    {640, 960, 110, 852, 530},    {480, 320, 110, 852, 530},
      {1920, 1080, 150, 1700, 850}, {2280, 1080, 200, 2000, 800}, {1280, 720, 100, 1125, 550},
      {1400, 900, 100, 1350, 550},  {1600, 720, 100, 1450, 550},  {1520, 720, 100, 1350, 550},
      {1440, 720, 100, 1200, 550},  {1519, 720, 100, 1200, 550},  {1301, 720, 100, 1200, 550},
      {1300, 720, 150, 1700, 850},  {960, 540, 100, 850, 450},    {800, 480, 50, 685, 325},
      {2400, 1080, 150, 2200, 850}, {2340, 1080, 150, 2125, 850}, {2316, 1080, 150, 2125, 850},
      {2160, 1080, 150, 1950, 850}, {3120, 1440, 200, 2850, 1150}, {2700, 1200, 300, 2400, 900},
      {2900, 1400, 150, 1700, 850},
  };
  for (const Case& c : cases) {
    InputController::StickLayout l = InputController::LayoutFor(c.w, c.h);
    EXPECT_EQ(l.moveX, c.moveX) << c.w << "x" << c.h;
    EXPECT_EQ(l.fireX, c.fireX) << c.w << "x" << c.h;
    EXPECT_EQ(l.y, c.y) << c.w << "x" << c.h;
  }
}

class TouchInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Dunmarsh::GameApp::ResetForTests();
    engine::Platform::Set(engine::RuntimePlatform::Android);
    Screen(960, 640);
  }
  void TearDown() override {
    engine::Screen::SetSize(960, 640);
    Dunmarsh::GameApp::ResetForTests();
  }
  void Screen(int w, int h) {
    engine::Screen::SetSize(w, h);
    controller = std::make_unique<Dunmarsh::TPSInputController>();
    controller->Init();
    Input::Reset();
  }
  // One frame of the controller over the touches fed so far; the next frame's touches start
  // from what this one left.
  InputInfo Frame() {
    InputInfo info;
    controller->ProcessInput(1.0f / 60, info);
    Input::BeginFrame();
    return info;
  }

  engine::testing::Sim sim;
  std::unique_ptr<Dunmarsh::TPSInputController> controller;
};

TEST_F(TouchInputTest, SticksSitInScreenPixelsForTheScreen) {
  struct Case {
    int w, h;
    Vector2 move, fire;
    float radius;
  } cases[] = {
      {960, 640, {110, 530}, {852, 530}, 85},
      {480, 320, {55, 265}, {426, 265}, 42.5f},
      // Other widths shift the design by (32, 64) and do not scale.
      {1440, 720, {132, 614}, {1232, 614}, 85},
      {1920, 1080, {182, 914}, {1732, 914}, 85},
  };
  for (const Case& c : cases) {
    Screen(c.w, c.h);
    EXPECT_EQ(controller->ThumbCenter(), c.move) << c.w;
    EXPECT_EQ(controller->ShootThumbCenter(), c.fire) << c.w;
    EXPECT_EQ(controller->ThumbRadius(), c.radius) << c.w;
    // The knob rests on the fire stick's centre, in touch coordinates (y up).
    EXPECT_EQ(controller->LastShootTouch(), Vector2(c.fire.x, static_cast<float>(c.h) - c.fire.y)) << c.w;
  }
}

TEST_F(TouchInputTest, TheMoveKnobFollowsTheSquareAroundTheCircle) {
  // Move centre (110, 110) in touch coordinates, radius 85.
  struct Case {
    Vector2 at, deflection;
  } cases[] = {
      {{152.5f, 110}, {0.5f, 0}},   {{195, 110}, {1, 0}},       {{410, 260}, {1, 0.5f}},
      {{10, 310}, {-0.5f, 1}},      {{195, 195}, {1, 1}},       {{110, 25}, {0, -1}},
  };
  for (const Case& c : cases) {
    Input::Reset();
    Input::TouchDown(0, Vector2(120, 110));
    Frame();
    Input::TouchMove(0, c.at);
    InputInfo info = Frame();
    EXPECT_NEAR(controller->TouchX(), c.deflection.x, 1e-5f) << c.at.x << "," << c.at.y;
    EXPECT_NEAR(controller->TouchY(), c.deflection.y, 1e-5f) << c.at.x << "," << c.at.y;
    EXPECT_NEAR(info.moveDirection.x, c.deflection.x, 1e-5f);
    EXPECT_NEAR(info.moveDirection.z, c.deflection.y, 1e-5f);
    EXPECT_TRUE(info.IsMoving());
  }
}

TEST_F(TouchInputTest, AFingerOwnsTheMoveStickFromItsFirstSampleUntilItLifts) {
  Input::TouchDown(0, Vector2(150, 110));
  InputInfo began = Frame();
  EXPECT_EQ(controller->GetMoveTouchFingerID(), -1);  // Began does nothing
  EXPECT_FALSE(began.IsMoving());
  Frame();  // stationary inside the stick
  EXPECT_EQ(controller->GetMoveTouchFingerID(), 0);
  // Slid far away it still steers, at full deflection on its larger axis.
  Input::TouchMove(0, Vector2(600, 200));
  Frame();
  EXPECT_EQ(controller->GetMoveTouchFingerID(), 0);
  EXPECT_EQ(controller->TouchX(), 1);
  EXPECT_NEAR(controller->TouchY(), 90.0f / 490, 1e-5f);
  Input::TouchUp(0);
  InputInfo lifted = Frame();
  EXPECT_EQ(controller->GetMoveTouchFingerID(), -1);
  EXPECT_FALSE(lifted.IsMoving());
  EXPECT_EQ(controller->LastTouchPos(), Vector2(110, 110));
}

TEST_F(TouchInputTest, TheFireStickFiresFromItsFirstSampleAndLiftingReturnsTheKnob) {
  Input::TouchDown(1, Vector2(872, 110));
  InputInfo began = Frame();
  EXPECT_FALSE(began.fire);
  EXPECT_TRUE(began.stopFire);
  InputInfo held = Frame();
  EXPECT_TRUE(held.fire);
  EXPECT_FALSE(held.stopFire);
  EXPECT_EQ(controller->GetShootingTouchFingerID(), 1);
  EXPECT_EQ(controller->LastShootTouch(), Vector2(872, 110));
  // Leaning right turns the view slowly right.
  EXPECT_FLOAT_EQ(controller->CameraRotation().x, 20 * 0.005f);
  // Dragged out of the stick the finger keeps firing, the knob on the rim.
  Input::TouchMove(1, Vector2(852, 400));
  InputInfo out = Frame();
  EXPECT_TRUE(out.fire);
  EXPECT_EQ(controller->LastShootTouch(), Vector2(852, 195));
  Input::TouchUp(1);
  InputInfo lifted = Frame();
  EXPECT_FALSE(lifted.fire);
  EXPECT_EQ(controller->GetShootingTouchFingerID(), -1);
  EXPECT_EQ(controller->LastShootTouch(), Vector2(852, 110));
}

TEST_F(TouchInputTest, AThirdFingerIsIgnoredEvenOnAStick) {
  Input::TouchDown(0, Vector2(480, 320));
  Input::TouchDown(1, Vector2(852, 110));
  Input::TouchDown(2, Vector2(110, 110));
  Frame();
  Input::TouchMove(2, Vector2(150, 110));
  InputInfo info = Frame();
  EXPECT_TRUE(info.fire);
  EXPECT_EQ(controller->GetMoveTouchFingerID(), -1);
  EXPECT_FALSE(info.IsMoving());
  // Once the first finger lifts, the third is among the first two and takes the stick.
  Input::TouchUp(0);
  Frame();
  info = Frame();
  EXPECT_EQ(controller->GetMoveTouchFingerID(), 2);
  EXPECT_TRUE(info.IsMoving());
}

TEST_F(TouchInputTest, ADragElsewhereTurnsTheViewByItsMovementSinceTheLastSample) {
  Input::TouchDown(0, Vector2(480, 320));
  Frame();
  Input::TouchMove(0, Vector2(490, 325));
  Frame();
  EXPECT_EQ(controller->GetTurningFingerID(0), 0);
  EXPECT_EQ(controller->CameraRotation(), Vector2(0, 0));  // the first drag sample only claims
  Input::TouchMove(0, Vector2(510, 335));
  Frame();
  EXPECT_FLOAT_EQ(controller->CameraRotation().x, 20 * 0.3f);
  EXPECT_FLOAT_EQ(controller->CameraRotation().y, 10 * 0.16f);
  // Resting, the finger turns nothing; turning off, a drag turns nothing.
  Frame();
  EXPECT_EQ(controller->CameraRotation(), Vector2(0, 0));
  controller->EnableTurningAround = false;
  Input::TouchMove(0, Vector2(600, 335));
  Frame();
  EXPECT_EQ(controller->CameraRotation(), Vector2(0, 0));
  Input::TouchUp(0);
  Frame();
  EXPECT_EQ(controller->GetTurningFingerID(0), -1);
}

TEST_F(TouchInputTest, BesideTheTouchesTheKeysMoveAnIdleStickAndTheMouseAimsWhileTheRightButtonIsHeld) {
  Input::SetKey(engine::KeyCode::W, true);
  Input::SetKey(engine::KeyCode::LeftArrow, true);
  InputInfo info = Frame();
  EXPECT_EQ(info.moveDirection.x, -1);
  EXPECT_EQ(info.moveDirection.z, 1);
  EXPECT_EQ(controller->TouchX(), -1);  // the knob shows it
  // A finger on the stick wins over the keys.
  Input::TouchDown(1, Vector2(110 + 42.5f, 110));
  Frame();
  info = Frame();
  EXPECT_FLOAT_EQ(info.moveDirection.x, 0.5f);
  EXPECT_EQ(info.moveDirection.z, 0);
  Input::TouchUp(1);
  Input::SetKey(engine::KeyCode::W, false);
  Input::SetKey(engine::KeyCode::LeftArrow, false);
  Frame();

  // The mouse alone turns nothing: it has a screen to click on.
  Input::SetMousePosition(Vector2(480, 320));
  Frame();
  Input::SetMousePosition(Vector2(500, 330));
  Frame();
  EXPECT_EQ(controller->CameraRotation(), Vector2(0, 0));
  // Right button held: it turns the view as a dragging finger does, and the left button fires
  // wherever the pointer is.
  Input::SetMouseButton(1, true);
  Input::SetMousePosition(Vector2(520, 340));
  info = Frame();
  EXPECT_FLOAT_EQ(controller->CameraRotation().x, 20 * 0.3f);
  EXPECT_FLOAT_EQ(controller->CameraRotation().y, 10 * 0.16f);
  EXPECT_FALSE(info.fire);
  Input::TouchDown(0, Vector2(520, 340));
  Frame();
  Input::TouchMove(0, Vector2(540, 340));
  info = Frame();
  EXPECT_TRUE(info.fire);
  EXPECT_FLOAT_EQ(controller->CameraRotation().x, 20 * 0.3f);  // once, not again as a drag
  Input::TouchUp(0);
  Input::SetMouseButton(1, false);
  Frame();
  info = Frame();
  EXPECT_FALSE(info.fire);
}

TEST_F(TouchInputTest, OffAndroidTheFireButtonAndTheAxesSteer) {
  engine::Platform::Set(engine::RuntimePlatform::Linux);
  Input::SetButton("Fire1", true);
  Input::SetAxis("Horizontal", -1);
  InputInfo info = Frame();
  EXPECT_TRUE(info.fire);
  EXPECT_EQ(info.moveDirection.x, -1);
  engine::Platform::Set(engine::RuntimePlatform::Android);
}

}  // namespace
