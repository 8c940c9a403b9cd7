// The joystick, wheel, rotate and zoom controls: what each reports for a finger's path, and
// where the pictures end up.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "UikitTestSupport.h"
#include "engine/input/Input.h"
#include "uikit/UIJoystickButton.h"
#include "uikit/UIRotate.h"
#include "uikit/UIWheelButton.h"
#include "uikit/UIZoom.h"

namespace {

using engine::Rect;
using engine::TouchPhase;
using engine::Vector2;
using uikit_test::Began;
using uikit_test::Ended;
using uikit_test::MakeTouch;
using uikit_test::Moved;
using uikit_test::RecordingContainer;

// Float literal, so angles built from it carry rounding error; the angle checks below therefore
// use EXPECT_NEAR.
constexpr float kPi = 3.1415927f;

// Keeps just the command codes, in order of arrival, so one comparison proves both which reports
// came and that no others did. The values in wparam and lparam are checked separately.
std::vector<int> Commands(const RecordingContainer& c) {
  std::vector<int> out;
  for (auto& e : c.events) out.push_back(e.command);
  return out;
}

// A stick of 100 x 100 around (150, 150).
class JoystickTest : public ::testing::Test {
 protected:
  // Reports land in parent.events because the stick is added to the recording container.
  void SetUp() override {
    parent.Add(&stick);
    stick.SetRect(Rect(100, 100, 100, 100));
  }
  Vector2 Knob(int state) const { return stick.GetSprite(state)->Position(); }
  RecordingContainer parent;
  UIJoystickButton stick;
};

TEST_F(JoystickTest, ReportsDirectionAndClampedDistance) {
  struct Case {
    const char* what;
    float min, max;
    Vector2 finger;
    float direction, distance;
  };
  // A limit of -1 switches that limit off. Directions run counterclockwise from +x with y upward
  // and stay positive: (150, 120) is 30 below the centre and gives 3 * kPi / 2, not -kPi / 2. For
  // (140, 160) the offset is (-10, 10), hence the distance sqrt(200) = 14.142136.
  const Case cases[] = {
      {"beyond the maximum", -1, 50, {230, 150}, 0, 50},
      {"straight below", -1, 50, {150, 120}, 3 * kPi / 2, 30},
      {"within the minimum", 10, -1, {152, 150}, 0, 10},
      {"no limits", -1, -1, {150, 400}, kPi / 2, 250},
      {"up and left", -1, -1, {140, 160}, 3 * kPi / 4, 14.142136f},
  };
  // One stick serves all cases, so each pass clears the events, sets both limits again and ends
  // with a release; otherwise a limit or a press would carry over into the next case.
  for (const Case& c : cases) {
    parent.events.clear();
    stick.SetMinDistance(c.min);
    stick.SetMaxDistance(c.max);
    ASSERT_TRUE(stick.HandleInput(Began(150, 150)));
    EXPECT_EQ(stick.GetState(), UIButtonBase::Pressed);
    EXPECT_TRUE(stick.HandleInput(Moved(c.finger.x, c.finger.y)));
    ASSERT_EQ(Commands(parent), (std::vector<int>{UIJoystickButton::Down, UIJoystickButton::Move}))
        << c.what;
    // Move carries the direction in wparam and the distance, after clamping, in lparam.
    EXPECT_NEAR(parent.events[1].wparam, c.direction, 1e-5f) << c.what;
    EXPECT_NEAR(parent.events[1].lparam, c.distance, 1e-4f) << c.what;
    stick.HandleInput(Ended(c.finger.x, c.finger.y));
  }
}

TEST_F(JoystickTest, PictureFollowsTheKnobAndReturnsOnRelease) {
  stick.SetMaxDistance(50);
  stick.HandleInput(Began(150, 150));
  stick.HandleInput(Moved(230, 150));
  // The finger is 80 from the centre but the knob stops at 50, so x is 150 + 50. The sprites of
  // all three states move together, so a change of state does not make the picture jump.
  for (int state = 0; state < 3; ++state) EXPECT_EQ(Knob(state), Vector2(200, 150));

  EXPECT_TRUE(stick.HandleInput(Ended(230, 150)));
  EXPECT_EQ(Commands(parent).back(), UIJoystickButton::Up);
  EXPECT_EQ(stick.GetState(), UIButtonBase::Normal);
  EXPECT_EQ(Knob(0), Vector2(150, 150));
  EXPECT_EQ(stick.Distance(), 0);
  EXPECT_EQ(stick.Direction(), 0);  // the finger went along +x

  // A second drag is needed because the first one left direction 0, which could not be told from a
  // reset on release.
  stick.HandleInput(Began(150, 150));
  stick.HandleInput(Moved(150, 100));
  stick.HandleInput(Ended(150, 100));
  EXPECT_NEAR(stick.Direction(), 3 * kPi / 2, 1e-5f);  // kept after Up

  // Setting the values from code places the picture too.
  stick.SetDirection(kPi / 2);
  // The distance went back to 0 on release, so the knob leaves the centre only now: 20 along +y
  // from (150, 150), within the maximum of 50 still in force.
  stick.SetDistance(20);
  EXPECT_EQ(Knob(1), Vector2(150, 170));
}

TEST_F(JoystickTest, OnlyItsFingerDrivesItAndANewFingerTakesItOver) {
  EXPECT_FALSE(stick.HandleInput(Began(10, 10)));  // outside
  EXPECT_FALSE(stick.HandleInput(Moved(160, 150)));  // not captured
  EXPECT_TRUE(parent.events.empty());

  stick.HandleInput(Began(150, 150, 0));
  // The takeover sends a second Down with no Up for the first finger, so a receiver must not count
  // on Down and Up coming in pairs. From here on finger 0 is refused, and lifting it does not
  // release the stick.
  EXPECT_TRUE(stick.HandleInput(Began(150, 160, 1)));
  EXPECT_EQ(Commands(parent), (std::vector<int>{UIJoystickButton::Down, UIJoystickButton::Down}));
  EXPECT_FALSE(stick.HandleInput(Moved(170, 150, 0)));
  EXPECT_FALSE(stick.HandleInput(Ended(170, 150, 0)));
  EXPECT_EQ(stick.GetState(), UIButtonBase::Pressed);

  // Stationary and Canceled records of the holder are taken and change nothing.
  EXPECT_TRUE(stick.HandleInput(MakeTouch(TouchPhase::Stationary, 150, 160, 1)));
  EXPECT_TRUE(stick.HandleInput(MakeTouch(TouchPhase::Canceled, 150, 160, 1)));
  EXPECT_EQ(stick.GetState(), UIButtonBase::Pressed);
  // The two events are the Downs from above.
  EXPECT_EQ(parent.events.size(), 2u);
}

TEST(WheelTest, TurnsToTheFingerAndKeepsTheDirection) {
  RecordingContainer parent;
  UIWheelButton wheel;
  parent.Add(&wheel);
  wheel.SetRect(Rect(0, 0, 100, 100));
  for (int s = 0; s < 3; ++s) EXPECT_EQ(wheel.GetSprite(s)->Position(), Vector2(50, 50));

  EXPECT_FALSE(wheel.HandleInput(Began(150, 50)));
  EXPECT_TRUE(wheel.HandleInput(Began(50, 50)));
  // The finger is 40 straight above the centre (50, 50), which gives kPi / 2. The move by finger 2
  // is refused and adds no event.
  EXPECT_TRUE(wheel.HandleInput(Moved(50, 90)));
  EXPECT_FALSE(wheel.HandleInput(Moved(10, 50, 2)));
  ASSERT_EQ(Commands(parent), (std::vector<int>{UIWheelButton::Down, UIWheelButton::Rotate}));
  EXPECT_NEAR(parent.events[1].wparam, kPi / 2, 1e-6f);
  for (int s = 0; s < 3; ++s) EXPECT_NEAR(wheel.GetSprite(s)->Rotation(), kPi / 2, 1e-6f);

  wheel.HandleInput(Moved(20, 50));
  EXPECT_TRUE(wheel.HandleInput(Ended(20, 50)));
  EXPECT_EQ(Commands(parent).back(), UIWheelButton::Up);
  EXPECT_EQ(wheel.GetState(), UIButtonBase::Normal);
  // From (20, 50) the offset is (-30, 0), so the angle is kPi. Unlike the joystick's knob, the
  // wheel's picture does not go back on release.
  EXPECT_NEAR(wheel.Direction(), kPi, 1e-6f);
  EXPECT_NEAR(wheel.GetRotate(), kPi, 1e-6f);
}

// A rotate area of 200 x 200 around (100, 100); fingers on a circle of radius 50.
class RotateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    parent.Add(&rotate);
    rotate.SetRect(Rect(0, 0, 200, 200));
  }
  // Angle 0 is (150, 100). With radius 50 each point lies well inside the area, so a refused touch
  // in these tests is not due to its position.
  static Vector2 OnCircle(float a) { return {100 + 50 * std::cos(a), 100 + 50 * std::sin(a)}; }
  // Returns whether the control took the touch; false means it is left for others.
  bool Touch(TouchPhase phase, float angle) {
    Vector2 p = OnCircle(angle);
    return rotate.HandleInput(MakeTouch(phase, p.x, p.y));
  }
  RecordingContainer parent;
  UIRotate rotate;
};

TEST_F(RotateTest, SmallStepsAddUpUntilTheMinimumThenReportChanges) {
  rotate.SetMinRotate(0.2f);
  EXPECT_FALSE(Touch(TouchPhase::Began, 1.0f));  // also offered beneath
  EXPECT_FALSE(Touch(TouchPhase::Moved, 1.1f));
  // The total is 0.19 here, still under 0.2. No single step in this test reaches 0.2, so the
  // gesture can start only if the change is measured from the press.
  EXPECT_FALSE(Touch(TouchPhase::Moved, 1.19f));
  EXPECT_TRUE(parent.events.empty());
  EXPECT_TRUE(Touch(TouchPhase::Moved, 1.25f));
  ASSERT_EQ(Commands(parent), (std::vector<int>{UIRotate::Begin, UIRotate::Rotate}));
  EXPECT_NEAR(parent.events[1].wparam, 0.25f, 1e-4f);  // the whole change so far
  // This change is smaller than the minimum and is reported all the same: the minimum holds back
  // the start of a gesture, not its later steps.
  EXPECT_TRUE(Touch(TouchPhase::Moved, 1.15f));
  EXPECT_NEAR(parent.events.back().wparam, -0.1f, 1e-4f);  // since the last report

  // Ended anywhere, even outside, closes the gesture.
  EXPECT_TRUE(rotate.HandleInput(Ended(500, 500)));
  EXPECT_EQ(Commands(parent).back(), UIRotate::End);
  // This point is inside the area, so the refusal comes from the gesture being over.
  EXPECT_FALSE(rotate.HandleInput(Ended(100, 150)));  // no gesture any more
}

TEST_F(RotateTest, AStepAcrossTheXAxisIsSmall) {
  Touch(TouchPhase::Began, 6.2f);
  Touch(TouchPhase::Moved, 0.1f);
  ASSERT_EQ(parent.events.size(), 2u);
  // The plain difference 0.1 - 6.2 would be -6.1, nearly a full turn. Going the short way across
  // the axis gives about 0.183, and the way back gives the same amount with a negative sign.
  EXPECT_NEAR(parent.events[1].wparam, 0.1f + (2 * kPi - 6.2f), 1e-4f);
  Touch(TouchPhase::Moved, 6.2f);
  EXPECT_NEAR(parent.events.back().wparam, -(0.1f + (2 * kPi - 6.2f)), 1e-4f);

  // Movements outside the area and other fingers' records are not taken.
  EXPECT_FALSE(rotate.HandleInput(Moved(500, 100)));
  EXPECT_FALSE(rotate.HandleInput(Moved(100, 150, 4)));
  EXPECT_EQ(parent.events.size(), 3u);
}

class ZoomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    parent.Add(&zoom);
    zoom.SetRect(Rect(0, 0, 400, 400));
  }
  RecordingContainer parent;
  UIZoom zoom;
};

TEST_F(ZoomTest, TwoFingersPinchAndEitherLiftEndsIt) {
  EXPECT_FALSE(zoom.HandleInput(Began(100, 100, 0)));
  // This lone move does not shift the finger's starting point for the pinch: the second report
  // below is 20, counted from x = 100, where 105 would have made it 25.
  EXPECT_FALSE(zoom.HandleInput(Moved(105, 100, 0)));  // one finger only
  EXPECT_TRUE(parent.events.empty());
  // The second press starts the pinch and yet returns false, so controls beneath are offered it
  // too.
  EXPECT_FALSE(zoom.HandleInput(Began(200, 100, 1)));
  EXPECT_EQ(Commands(parent), (std::vector<int>{UIZoom::Begin}));
  EXPECT_TRUE(zoom.Zooming());

  EXPECT_TRUE(zoom.HandleInput(Moved(210, 100, 1)));
  EXPECT_TRUE(zoom.HandleInput(Moved(80, 100, 0)));
  EXPECT_FALSE(zoom.HandleInput(Moved(80, 100, 7)));
  EXPECT_FALSE(zoom.HandleInput(Moved(500, 100, 0)));  // outside the area
  ASSERT_EQ(parent.events.size(), 3u);
  // Each report is the change in the fingers' distance since the one before: 100 to 110 gives 10,
  // then 110 to 130 gives 20.
  EXPECT_FLOAT_EQ(parent.events[1].wparam, 10);
  EXPECT_FLOAT_EQ(parent.events[2].wparam, 20);

  EXPECT_TRUE(zoom.HandleInput(Ended(900, 900, 0)));  // released anywhere
  // The first lift already closed the pinch, so the second is refused and sends no further End.
  EXPECT_FALSE(zoom.HandleInput(Ended(210, 100, 1)));
  EXPECT_EQ(Commands(parent),
            (std::vector<int>{UIZoom::Begin, UIZoom::Zoom, UIZoom::Zoom, UIZoom::End}));
}

TEST_F(ZoomTest, ANewFingerTakesTheFreedSlot) {
  zoom.HandleInput(Began(100, 100, 0));
  zoom.HandleInput(Began(200, 100, 1));
  zoom.HandleInput(Ended(100, 100, 0));
  parent.events.clear();
  // Finger 1 is still held at (200, 100) and needs no new press. The new pinch starts at distance
  // 200, so the move to y = 350 makes it 250 and reports 50.
  EXPECT_FALSE(zoom.HandleInput(Began(200, 300, 2)));  // a new pinch with finger 1
  EXPECT_EQ(Commands(parent), (std::vector<int>{UIZoom::Begin}));
  zoom.HandleInput(Moved(200, 350, 2));
  EXPECT_FLOAT_EQ(parent.events.back().wparam, 50);
}

// Two real fingers through the engine's input: the frame's every touch reaches the zoom.
TEST(ZoomFrameTouchesTest, TwoFingersOfTheFrameScaleTheZoom) {
  // The toolkit and the input keep state outside this test's objects, so both are reset before the
  // simulation is built.
  uikit_test::ResetToolkit();
  engine::Input::Reset();
  engine::testing::Sim sim;
  RecordingContainer parent;
  UIZoom zoom;
  parent.Add(&zoom);
  zoom.SetRect(Rect(0, 0, 960, 640));
  // The fingers start 100 apart in frame 2, are 140 apart in frame 3, which gives the 40 checked
  // below, and finger 0 lifts in frame 4.
  ASSERT_TRUE(sim.Script(sim.At(2) + "down 0 400 300\n" + sim.At(2) + "down 1 500 300\n" +
                         sim.At(3) + "move 1 540 300\n" + sim.At(4) + "up 0\n"));
  // Frames are run one at a time and their touches passed on at once, since FrameTouches gives
  // those of the current frame; running straight to frame 4 would lose the presses.
  for (int f = 2; f <= 4; ++f) {
    sim.RunTo(f);
    for (const UITouchInner& t : UIZoom::FrameTouches()) zoom.HandleInput(t);
  }
  ASSERT_EQ(Commands(parent), (std::vector<int>{UIZoom::Begin, UIZoom::Zoom, UIZoom::End}));
  EXPECT_FLOAT_EQ(parent.events[1].wparam, 40);
  // The script never lifts finger 1, so the input is reset to keep that touch out of later tests.
  engine::Input::Reset();
}

}  // namespace
