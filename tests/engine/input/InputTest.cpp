/*
 * Checks the static Input state as a game reads it: touches, the mouse that the primary touch
 * drives, keys, axes, named buttons and the cursor, along with the views of it through TouchInput
 * and TouchJoystick. A test calls Frame to move the clock and start a frame, pushes raw events,
 * and reads the result within that same frame. Edges and movement last only until the next
 * BeginFrame, so where Frame is called decides what a test sees. Key name parsing needs no input
 * state and is tested without the fixture.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/TouchInput.h"
#include "engine/input/TouchJoystick.h"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::SetCurrent(&clock_);
    Input::Reset();
  }
  void TearDown() override {
    Input::Reset();
    // The clock belongs to the fixture, so the static pointer is cleared before the fixture goes
    // away.
    Time::SetCurrent(nullptr);
  }
  // Advances the clock and starts a frame, as the frame loop does before feeding input.
  void Frame(double seconds = 1.0 / 60) {
    clock_.time += seconds;
    clock_.unscaledTime += seconds;
    // The clock has already moved when the frame starts, so events fed after this call carry the
    // new time.
    Input::BeginFrame();
  }

  Clock clock_;
};

TEST_F(InputTest, TouchPhasesAcrossFrames) {
  Frame();
  Input::TouchDown(0, {10, 20});
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 20));

  // With no event in this frame the finger turns from Began to Stationary, although it is still
  // down.
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

  Frame();
  Input::TouchMove(0, {15, 20});
  Input::TouchMove(0, {18, 24});  // two moves in one frame add up
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The steps are (5, 0) and (3, 4), so the frame's movement is (8, 4); keeping just the last move
  // would give (3, 4).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(8, 4));

  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero());

  Frame();
  Input::TouchUp(0);
  // A lifted finger is still listed for one frame, at its last position, so code that polls once a
  // frame can see the end of the touch.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(18, 24));

  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TouchThatMovesInTheFrameItBeganStaysBegan) {
  Frame();
  Input::TouchDown(2, {0, 0});
  Input::TouchMove(2, {5, 0});
  // Code that starts following a finger on Began would miss this one if the move changed the
  // phase; the new position is taken over all the same. The touch is read by index, so finger 2 is
  // found at 0.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(5, 0));
}

TEST_F(InputTest, DeltaTimeIsSinceTheFingersLastRecord) {
  Frame();
  Input::TouchDown(0, {0, 0});
  // A finger that has just gone down has no earlier record to measure from, so its time is 0.
  EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaTime, 0);
  Frame(0.25);
  Input::TouchMove(0, {1, 0});
  EXPECT_NEAR(Input::GetTouch(0).deltaTime, 0.25, 1e-5);
}

TEST_F(InputTest, PrimaryTouchDrivesMouseButtonZero) {
  Frame();
  Input::TouchDown(0, {50, 60});
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetButtonDown("Fire1"));
  EXPECT_EQ(Input::mousePosition(), Vector3(50, 60, 0));

  Frame();
  Input::TouchDown(1, {200, 200});  // a second finger is not the mouse
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vector3(50, 60, 0));
  Input::TouchMove(0, {70, 80});
  EXPECT_EQ(Input::mousePosition(), Vector3(70, 80, 0));
  EXPECT_TRUE(Input::GetButton("Fire1"));

  Frame();
  Input::TouchUp(0);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // Lifting the primary finger releases the mouse even though finger 1 is still on the screen.
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetButtonUp("Fire1"));

  Frame();
  EXPECT_EQ(Input::touchCount(), 1);  // finger 1 is still down
  // Finger 1 is not promoted to primary when finger 0 goes, so the button stays up and the pointer
  // does not jump to another finger.
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, FirstFingerDownIsPrimaryWhenFingerZeroIsNot) {
  Frame();
  // Being primary is not tied to finger 0: with no other finger down, finger 3 drives the mouse.
  Input::TouchDown(3, {5, 5});
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vector3(5, 5, 0));
}

TEST_F(InputTest, TapCountGrowsOnlyForQuickTapsInPlace) {
  struct Case {
    const char* what;
    double gap;     // seconds between the lift and the next touch
    Vector2 where;  // of the second touch; the first is at (100, 100)
    int expected;
  };
  // A gap of 0.2 s still counts as quick and 0.5 s does not. The point (110, 95) is about 11 units
  // from the first tap and counts as the same place, while 200 units away does not. The exact
  // limits lie somewhere between and are not fixed by this table.
  const Case cases[] = {
      {"quick, same place", 0.1, {100, 100}, 2},
      {"quick, nearby", 0.2, {110, 95}, 2},
      {"quick, far away", 0.1, {300, 100}, 1},
      {"too slow", 0.5, {100, 100}, 1},
  };
  for (const Case& c : cases) {
    // The reset drops the previous tap, which could otherwise add to the next case's count. The
    // clock is not set back and simply runs on.
    Input::Reset();
    Frame();
    Input::TouchDown(0, {100, 100});
    Frame();
    Input::TouchUp(0);
    // The step falls between the lift and the second touch, so the gap is exactly the time the
    // finger was away.
    Frame(c.gap);
    Input::TouchDown(0, c.where);
    EXPECT_EQ(Input::GetTouch(0).tapCount, c.expected) << c.what;
  }
}

TEST_F(InputTest, ThirdQuickTapCountsThree) {
  for (int i = 0; i < 3; ++i) {
    Frame(0.05);
    Input::TouchDown(0, {10, 10});
    // Each touch comes 0.05 s after the lift before it and at the same place, so the count goes 1,
    // 2, 3.
    if (i == 2) {
      EXPECT_EQ(Input::GetTouch(0).tapCount, 3);
    }
    Frame(0.05);
    Input::TouchUp(0);
  }
}

TEST_F(InputTest, MultiTouchOffReportsOnlyThePrimaryTouch) {
  Input::SetMultiTouchEnabled(false);
  Frame();
  Input::TouchDown(1, {1, 1});
  // Finger 0 arrives second and still becomes the one reported, so the order of arrival does not
  // decide when finger 0 is down.
  Input::TouchDown(0, {2, 2});
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::touches().size(), 1u);
}

TEST_F(InputTest, BadTouchCallsAreLoggedNotFatal) {
  LogCapture log;
  Frame();
  Input::TouchMove(4, {1, 1});
  Input::TouchUp(4);
  // No finger is down, so index 0 is out of range. The call returns a usable touch and logs the
  // third warning, after those for moving and lifting finger 4.
  Touch t = Input::GetTouch(0);
  EXPECT_EQ(t.fingerId, 0);
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

// The press edge belongs to the change from up to down and not to each SetKey call, so a source
// may repeat the held state in each frame.
TEST_F(InputTest, KeyEdgesLastOneFrame) {
  Frame();
  Input::SetKey(KeyCode::Escape, true);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey("escape"));
  EXPECT_TRUE(Input::GetKeyDown("escape"));
  EXPECT_TRUE(Input::anyKeyDown());

  Frame();
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::anyKey());
  EXPECT_FALSE(Input::anyKeyDown());
  Input::SetKey(KeyCode::Escape, true);  // holding again is no new edge
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));

  Frame();
  Input::SetKey(KeyCode::Escape, false);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));

  Frame();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, KeyPressedAndReleasedInOneFrameShowsBothEdges) {
  Frame();
  Input::SetKey(KeyCode::Space, true);
  // Comparing the held state at the ends of two frames would lose this press, so the edges have to
  // be kept apart from the held state.
  Input::SetKey(KeyCode::Space, false);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST_F(InputTest, MouseKeyCodesAreTheMouseButtons) {
  Frame();
  // Mouse buttons and their key codes are one state reached in two ways: a press set as a key is
  // read as a button, and one set as a button is read as a key.
  Input::SetKey(KeyCode::Mouse1, true);
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  Input::SetMouseButton(0, true);
  EXPECT_TRUE(Input::GetKey(KeyCode::Mouse0));
  EXPECT_TRUE(Input::GetKeyDown("mouse 0"));
}

TEST_F(InputTest, UnknownKeyNameIsLoggedAndReadsFalse) {
  LogCapture log;
  // The result alone looks like a key that is not pressed; only the warning tells a wrong name
  // from an idle key.
  EXPECT_FALSE(Input::GetKey("hyper"));
  EXPECT_TRUE(log.Contains("hyper", LogLevel::Warning));
}

TEST_F(InputTest, AxesAreKeptUntilChanged) {
  Frame();
  Input::SetAxis("Horizontal", 0.5f);
  Input::SetAxis("Throttle", -0.25f);
  // Two frames pass without a new value: unlike edges, an axis keeps its value across BeginFrame.
  Frame();
  Frame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.5f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Throttle"), -0.25f);
  // TouchJoystick reads and writes the same values as Input, as the check in the other direction
  // below shows.
  EXPECT_FLOAT_EQ(TouchJoystick::GetAxis("Throttle"), -0.25f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Nothing"), 0);

  TouchJoystick::SetAxis("Throttle", 1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Throttle"), 1);
}

TEST_F(InputTest, KeysDriveHorizontalAndVerticalWhileNoAxisValueIsSet) {
  struct Case {
    std::vector<KeyCode> held;
    float horizontal, vertical;
  };
  // Opposite keys cancel out to 0. Keys give the full 1 or -1 at once, with no ramp, for GetAxis
  // as for GetAxisRaw.
  const Case cases[] = {
      {{}, 0, 0},
      {{KeyCode::D}, 1, 0},
      {{KeyCode::LeftArrow}, -1, 0},
      {{KeyCode::A, KeyCode::D}, 0, 0},
      {{KeyCode::W}, 0, 1},
      {{KeyCode::DownArrow, KeyCode::RightArrow}, 1, -1},
  };
  for (const Case& c : cases) {
    // Without the reset the keys of the previous case would still be held.
    Input::Reset();
    for (KeyCode k : c.held) Input::SetKey(k, true);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), c.horizontal);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), c.vertical);
  }

  // A set value wins over the keys; set back to 0 the keys drive again.
  Input::Reset();
  Input::SetKey(KeyCode::D, true);
  Input::SetAxis("Horizontal", -0.5f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.5f);
  // A set value of 0 counts as no value, so it cannot hold the axis still against a pressed key.
  Input::SetAxis("Horizontal", 0);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1);
}

// Two players on one keyboard: WASD drives the first seat's stick alone, the arrows the
// second's, and a stick the screen set wins over the keys.
TEST_F(InputTest, TheFirstTwoSeatsSticksShareTheKeyboard) {
  Input::Reset();
  // One key of each set is held at once: D shows up only in the first seat and UpArrow only in the
  // second, and the third seat has no keys at all.
  Input::SetKey(KeyCode::D, true);
  Input::SetKey(KeyCode::UpArrow, true);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal1"), 1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical1"), 0);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal2"), 0);
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical2"), 1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal3"), 0);
  Input::SetAxis("Vertical2", -0.5f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical2"), -0.5f);
}

TEST_F(InputTest, MouseAxesReadThisFramesMovement) {
  Frame();
  // The pointer is placed a frame early so that the jump to (100, 100) is not part of the movement
  // measured next.
  Input::SetMousePosition({100, 100});
  Frame();
  Input::SetMousePosition({130, 90});
  // The pointer moved by (30, -10) and the axes read 3 and -1, a tenth of the distance.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1);
  Frame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0);
}

TEST_F(InputTest, NamedButtonsAndTheirKeyAndMouseSources) {
  Frame();
  Input::SetButton("Weapon1", true);
  EXPECT_TRUE(Input::GetButtonDown("Weapon1"));
  EXPECT_TRUE(TouchInput::GetButton("Weapon1"));
  EXPECT_FALSE(Input::GetButton("Weapon2"));
  // Named buttons count for anyKeyDown as well, not just keys.
  EXPECT_TRUE(Input::anyKeyDown());

  Frame();
  EXPECT_TRUE(Input::GetButton("Weapon1"));
  EXPECT_FALSE(Input::GetButtonDown("Weapon1"));
  Input::SetButton("Weapon1", false);
  EXPECT_TRUE(Input::GetButtonUp("Weapon1"));
  EXPECT_TRUE(TouchInput::GetButtonUp("Weapon1"));

  Frame();
  // Jump was never set by name; Space stands behind it, as mouse button 0 stands behind Fire1
  // below.
  Input::SetKey(KeyCode::Space, true);
  EXPECT_TRUE(Input::GetButtonDown("Jump"));
  EXPECT_TRUE(Input::GetButton("Jump"));
  EXPECT_FALSE(Input::GetButton("Fire1"));
  Input::SetMouseButton(0, true);
  EXPECT_TRUE(Input::GetButtonDown("Fire1"));
}

TEST_F(InputTest, TouchInputLocksTheCursor) {
  EXPECT_FALSE(TouchInput::cursorLocked());
  EXPECT_TRUE(Input::cursorVisible());
  TouchInput::LockCursor(true);
  EXPECT_TRUE(TouchInput::cursorLocked());
  EXPECT_TRUE(Input::cursorLocked());
  EXPECT_TRUE(Input::cursorVisible()) << "locking leaves the cursor's visibility alone";
  // Visibility is changed while the cursor is locked, to show that unlocking does not put it back.
  Input::SetCursorVisible(false);
  TouchInput::LockCursor(false);
  EXPECT_FALSE(Input::cursorVisible());
}

TEST(KeyCodeTest, ScriptNames) {
  struct Case {
    const char* name;
    std::optional<KeyCode> key;
  };
  // These names are case sensitive, so "a" and "escape" give no key. A single digit stands for the
  // Alpha key, but "10" does not, and neither "None" nor "Count" can be used as a key.
  const Case cases[] = {
      {"A", KeyCode::A},          {"Z", KeyCode::Z},
      {"0", KeyCode::Alpha0},     {"9", KeyCode::Alpha9},
      {"Alpha5", KeyCode::Alpha5}, {"Space", KeyCode::Space},
      {"Escape", KeyCode::Escape}, {"Return", KeyCode::Return},
      {"LeftShift", KeyCode::LeftShift}, {"UpArrow", KeyCode::UpArrow},
      {"Mouse2", KeyCode::Mouse2}, {"F12", KeyCode::F12},
      {"a", std::nullopt},        {"escape", std::nullopt},
      {"10", std::nullopt},       {"", std::nullopt},
      {"None", std::nullopt},     {"Count", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseKey(c.name), c.key) << c.name;
}

TEST(KeyCodeTest, LowerCaseNames) {
  struct Case {
    const char* name;
    std::optional<KeyCode> key;
  };
  // ParseKeyName takes the lower-case names, with blanks as in "left shift", and the form "Escape"
  // too, whereas ParseKey refuses "escape". Short forms are not guessed: "esc" gives no key.
  const Case cases[] = {
      {"a", KeyCode::A},           {"escape", KeyCode::Escape},
      {"space", KeyCode::Space},   {"0", KeyCode::Alpha0},
      {"left shift", KeyCode::LeftShift}, {"up", KeyCode::UpArrow},
      {"enter", KeyCode::Return},  {"f1", KeyCode::F1},
      {"Escape", KeyCode::Escape}, {"esc", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseKeyName(c.name), c.key) << c.name;
  // KeyName gives back the form that ParseKey reads, so the digit 3 comes out as Alpha3.
  EXPECT_STREQ(KeyName(KeyCode::Alpha3), "Alpha3");
  EXPECT_STREQ(KeyName(KeyCode::RightArrow), "RightArrow");
}

}  // namespace
}  // namespace engine
