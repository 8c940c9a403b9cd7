/*
 * Tests the immediate-mode GUI by handing a closure to a behaviour whose OnGUI runs it, then
 * stepping a simulation frame by frame. Scripts put taps, key presses and typing at given frames
 * and are loaded before those frames run. Results come back through locals the closure captures by
 * reference and through GUIJournal, which holds the draws of the latest pass. Script positions
 * count y from the bottom and GUI rectangles from the top, so most positions here need turning
 * over against the 600-high screen.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUIEvent.h"
#include "engine/gui/GUIJournal.h"
#include "engine/gui/GUILayout.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Screen.h"
#include "engine/testing/Sim.h"

namespace engine {
namespace {

// Runs whatever OnGUI code the test gives it.
class Hud : public Behaviour {
 public:
  std::function<void()> gui;
  void OnGUI() override {
    if (gui) gui();
  }
};

class GuiTest : public ::testing::Test {
 protected:
  // The simulation is a member, so it already exists when the object is created here. The height
  // of 600 is what the scripted y positions in the tests are worked out from.
  void SetUp() override {
    Input::Reset();
    Screen::SetSize(800, 600);
    hud = GameObject::Create("Hud")->AddComponent<Hud>();
  }
  void TearDown() override { Input::Reset(); }

  // The start of a script line; the command to run at that frame is appended to it.
  std::string At(int frame) const { return sim.At(frame); }
  // Input positions are from the lower-left corner: y = 600 - the GUI's y.
  void Script(const std::vector<std::string>& lines) { ASSERT_TRUE(sim.Script(lines)); }
  void RunTo(int frame) { sim.RunTo(frame); }

  testing::Sim sim;
  Hud* hud = nullptr;
};

TEST_F(GuiTest, ButtonIsTrueInThePassWhereAScriptedTapIsReleasedOnIt) {
  std::vector<int> clicked;
  hud->gui = [&] {
    if (GUI::Button(Rect(10, 10, 100, 40), "Play")) clicked.push_back(Time::frameCount());
  };
  Script({At(2) + "tap 60 570"});  // GUI point (60, 30)
  RunTo(5);
  // The tap goes down in frame 2 and comes up in frame 3. A single entry shows that the button was
  // true in one pass and not while it was held.
  EXPECT_EQ(clicked, std::vector<int>{3});
}

struct PressCase {
  const char* what;
  std::vector<std::string> moves;  // script commands after "down" at frame 1, one a frame
  bool clicks;
};

// GoogleTest finds this overload by argument-dependent lookup and names the case in its messages
// instead of dumping its bytes.
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.what; }

class GuiButtonPress : public GuiTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(GuiButtonPress, NeedsPressAndReleaseInside) {
  int clicks = 0;
  hud->gui = [&] {
    if (GUI::Button(Rect(100, 100, 200, 100), "OK")) ++clicks;
  };
  const PressCase& c = GetParam();
  std::vector<std::string> lines;
  int frame = 2;
  // The moves take one frame each from frame 2, their own "down" included. Three moves use frames
  // 2, 3 and 4 and leave `frame` at 5, so the run goes to 6, past the release.
  for (const auto& m : c.moves) lines.push_back(At(frame++) + m);
  Script(lines);
  RunTo(frame + 1);
  EXPECT_EQ(clicks, c.clicks ? 1 : 0);
}

// 150 450 is GUI point (150, 150), inside a button that spans x 100 to 300 and y 100 to 200, while
// x 500 and x 50 lie beyond it. What counts is where the press began and where it ended: straying
// outside in between does not cancel the click.
INSTANTIATE_TEST_SUITE_P(
    Cases, GuiButtonPress,
    ::testing::Values(PressCase{"inside", {"down 0 150 450", "move 0 250 420", "up 0"}, true},
                      PressCase{"released_outside", {"down 0 150 450", "move 0 500 450", "up 0"}, false},
                      PressCase{"pressed_outside", {"down 0 50 450", "move 0 150 450", "up 0"}, false},
                      PressCase{"back_inside_before_release",
                                {"down 0 150 450", "move 0 500 450", "move 0 150 450", "up 0"}, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(GuiTest, EveryDrawOfThePassIsRecordedAndClearedForTheNext) {
  auto tex = std::make_shared<Texture>(Texture{"Coin", 64, 32});
  hud->gui = [&] {
    GUI::Label(Rect(0, 0, 100, 20), "Score 10");
    GUI::SetColor(Color(1, 0, 0, 1));
    GUI::SetBackgroundColor(Color(0, 0, 1, 0.5f));
    GUI::Box(Rect(0, 30, 100, 50), "Panel");
    GUI::DrawTexture(Rect(0, 100, 100, 100), tex, ScaleMode::ScaleToFit);
    // Drawn in the first pass alone, so the second pass shows whether old draws are cleared.
    if (Time::frameCount() == 1) GUI::Label(Rect(0, 250, 100, 20), "First frame only");
  };
  sim.Frames(1);
  const auto& draws = GUIJournal::Draws();
  ASSERT_EQ(draws.size(), 4u);
  EXPECT_EQ(draws[0].kind, GUIDrawKind::Label);
  EXPECT_EQ(draws[0].text, "Score 10");
  // The red set after this label does not reach back to it.
  EXPECT_EQ(draws[0].color, GUI::skin().label.normal.textColor);
  EXPECT_EQ(draws[1].kind, GUIDrawKind::Box);
  EXPECT_EQ(draws[1].rect, Rect(0, 30, 100, 50));
  Color text = GUI::skin().box.normal.textColor;
  // The tint multiplies channel by channel: red 1 and alpha 1 keep the style's own values, green
  // and blue become 0.
  EXPECT_EQ(draws[1].color, Color(text.r, 0, 0, text.a));
  // Red is 1 * 0, blue is 0 * 1 and alpha is 1 * 0.5.
  EXPECT_EQ(draws[1].backgroundColor, Color(0, 0, 0, 0.5f));  // GUI colour times background colour
  EXPECT_EQ(draws[2].kind, GUIDrawKind::Texture);
  EXPECT_EQ(draws[2].texture, tex);
  // At 2:1 a width of 100 gives a height of 50. The 50 left over is split above and below, which
  // puts y at 100 + 25.
  EXPECT_EQ(draws[2].rect, Rect(0, 125, 100, 50));  // fitted to the texture's 2:1
  EXPECT_EQ(draws[2].color, Color(1, 0, 0, 1));

  sim.Frames(1);
  ASSERT_EQ(GUIJournal::Draws().size(), 3u);
  EXPECT_EQ(GUIJournal::Find("First frame only"), nullptr);
  // Colours start every pass afresh.
  EXPECT_EQ(GUIJournal::Draws()[0].color, GUI::skin().label.normal.textColor);
}

TEST_F(GuiTest, StylesAndSkinsShapeTheDraws) {
  GUIStyle big;
  big.name = "big";
  big.fontSize = 30;
  big.alignment = TextAnchor::MiddleCenter;
  big.normal.textColor = Color::green();
  GUISkin custom;
  custom.button.fontSize = 18;
  hud->gui = [&] {
    GUI::Label(Rect(0, 0, 200, 40), "Title", big);
    GUI::Button(Rect(0, 50, 200, 40), "Default skin");
    // Set between the two buttons, the skin must change the second and leave the first. Set in
    // frame 1 only, it must be gone again in frame 2.
    if (Time::frameCount() == 1) GUI::SetSkin(&custom);
    GUI::Button(Rect(0, 100, 200, 40), "Maybe custom");
  };
  sim.Frames(1);
  const GUIDraw* title = GUIJournal::Find("Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->fontSize, 30);
  EXPECT_EQ(title->alignment, TextAnchor::MiddleCenter);
  EXPECT_EQ(title->color, Color::green());
  EXPECT_EQ(title->style, "big");
  EXPECT_EQ(GUIJournal::Find("Default skin")->fontSize, GUIStyle::kDefaultFontSize);
  EXPECT_EQ(GUIJournal::Find("Maybe custom")->fontSize, 18);
  sim.Frames(1);
  EXPECT_EQ(GUIJournal::Find("Maybe custom")->fontSize, GUIStyle::kDefaultFontSize);
}

TEST_F(GuiTest, MatrixScalesDrawsAndHits) {
  int clicks = 0;
  hud->gui = [&] {
    GUI::SetMatrix(Matrix4x4::Scale(Vector3(2, 2, 1)));
    if (GUI::Button(Rect(10, 10, 100, 40), "Scaled")) ++clicks;
  };
  Script({At(1) + "tap 150 540"});  // GUI point (150, 60): (75, 30) before scaling
  RunTo(3);
  // The tap at x = 150 is outside the unscaled button, which ends at 110, so a click proves that
  // the pointer is taken back through the matrix.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(GUIJournal::Find("Scaled")->rect, Rect(20, 20, 200, 80));
}

TEST_F(GuiTest, TogglesRepeatButtonsAndSliders) {
  bool on = false;
  int repeats = 0;
  float volume = 0;
  // The toggle and the slider return their new value and the caller keeps it, so each result is
  // stored and passed in again on the next pass.
  hud->gui = [&] {
    on = GUI::Toggle(Rect(0, 0, 100, 20), on, "Sound");
    if (GUI::RepeatButton(Rect(0, 100, 100, 50), "Hold")) ++repeats;
    volume = GUI::HorizontalSlider(Rect(0, 200, 200, 20), volume, 0, 10);
  };
  Script({At(1) + "tap 10 590", At(3) + "down 0 50 475", At(6) + "up 0", At(8) + "down 0 150 390",
          At(9) + "up 0"});
  RunTo(10);
  EXPECT_TRUE(on);
  EXPECT_EQ(repeats, 3);  // frames 3, 4 and 5
  // The press is at GUI point (150, 210), which is 150 / 200 along the slider: three quarters of
  // the range 0 to 10.
  EXPECT_FLOAT_EQ(volume, 7.5f);
}

TEST_F(GuiTest, TextFieldTakesTypingWhileFocused) {
  std::string name = "Al";
  hud->gui = [&] { name = GUI::TextField(Rect(0, 0, 200, 30), name, 4); };
  sim.Frames(1);
  GUIUtility::TypeText("x");  // not focused yet
  Script({At(3) + "tap 20 585", At(6) + "tap 400 300"});
  RunTo(4);
  // The early "x" was dropped, not held back until the field got the focus.
  EXPECT_EQ(name, "Al");
  EXPECT_NE(GUIUtility::keyboardControl(), 0);
  GUIUtility::TypeText("ice\b\bex");
  RunTo(5);
  // The limit holds for each character as it comes: "Al" grows to "Alic", the "e" is refused, two
  // backspaces return it to "Al", and "ex" makes "Alex". Cutting the text only at the end would
  // give "Alie".
  EXPECT_EQ(name, "Alex");  // four at most
  EXPECT_EQ(GUIJournal::Draws()[0].text, "Alex");
  RunTo(7);
  // The tap of frame 6 landed outside the field, which takes the focus away.
  EXPECT_EQ(GUIUtility::keyboardControl(), 0);
  GUIUtility::TypeText("!");
  RunTo(8);
  EXPECT_EQ(name, "Alex");
}

TEST_F(GuiTest, NamedFieldTakesFocusAndTheReturnKeyEvent) {
  std::string chat, sent;
  hud->gui = [&] {
    // The name goes to the next control drawn, so this call has to come right before the field.
    GUI::SetNextControlName("Chattext");
    chat = GUI::TextField(Rect(10, 210, 200, 20), chat);
    GUIEvent& e = GUIEvent::current();
    // The check comes after the field, so `chat` already holds what this pass typed. An empty line
    // is not sent.
    if (e.type == EventType::KeyDown && e.keyCode == KeyCode::Return && !chat.empty()) {
      sent = chat;
      chat.clear();
    }
    // Asked for in every pass, so the field has the focus from the first frame without a tap.
    GUI::FocusControl("Chattext");
  };
  sim.Frames(1);
  EXPECT_EQ(GUI::GetNameOfFocusedControl(), "Chattext");
  GUIUtility::TypeText("hi");
  Script({At(3) + "key Return down"});
  RunTo(2);
  EXPECT_EQ(chat, "hi");
  RunTo(3);
  EXPECT_EQ(sent, "hi");
  EXPECT_EQ(chat, "");
}

TEST_F(GuiTest, ScriptedTypingFillsTheFocusedFieldAndReturnSendsIt) {
  std::string chat, sent;
  hud->gui = [&] {
    chat = GUI::TextField(Rect(10, 210, 200, 20), chat);
    GUIEvent& e = GUIEvent::current();
    if (e.type == EventType::KeyDown && e.keyCode == KeyCode::Return && !chat.empty()) {
      sent = chat;
      chat.clear();
    }
  };
  // "early" is typed a frame before the tap that focuses the field, so it must be lost. The quotes
  // keep the two typed words one argument.
  Script({At(1) + "type early", At(2) + "tap 20 380", At(4) + "type \"hello there\"", At(5) + "key Return down"});
  RunTo(4);
  EXPECT_EQ(chat, "hello there") << "only what came once the field had the focus";
  RunTo(5);
  EXPECT_EQ(sent, "hello there");
  EXPECT_EQ(chat, "");
}

TEST_F(GuiTest, WindowDrawsItsContentsRelativeToItsCorner) {
  bool bought = false;
  hud->gui = [&] {
    GUI::Window(7, Rect(100, 100, 400, 300), [&](int) {
      GUI::Label(Rect(80, 0, 200, 50), "Axe");
      if (GUI::Button(Rect(300, 0, 100, 50), "Buy")) bought = true;
    }, "Shop");
    GUI::Label(Rect(0, 0, 50, 20), "Outside");
  };
  Script({At(1) + "tap 450 475"});  // GUI (450, 125): the Buy button
  RunTo(3);
  EXPECT_TRUE(bought);
  EXPECT_EQ(GUIJournal::Find("Shop")->kind, GUIDrawKind::Window);
  // The window's corner is added to the rectangle: 100 + 80 and 100 + 0.
  EXPECT_EQ(GUIJournal::Find("Axe")->rect, Rect(180, 100, 200, 50));
  // A label drawn after the window is placed from the screen's corner again.
  EXPECT_EQ(GUIJournal::Find("Outside")->rect, Rect(0, 0, 50, 20));
}

// Only sizes given in options or by the area are compared exactly; the other positions depend on
// the skin's heights, so they are checked by order.
TEST_F(GuiTest, LayoutStacksControlsInAnArea) {
  hud->gui = [&] {
    GUILayout::BeginArea(Rect(10, 20, 200, 300));
    GUILayout::Label("Title");
    GUILayout::Button("Play", {GUILayout::Height(40)});
    GUILayout::BeginHorizontal();
    GUILayout::Button("A", {GUILayout::Width(50)});
    GUILayout::Button("B", {GUILayout::Width(60)});
    GUILayout::EndHorizontal();
    GUILayout::Label("After");
    GUILayout::EndArea();
  };
  sim.Frames(1);
  Rect title = GUIJournal::Find("Title")->rect, play = GUIJournal::Find("Play")->rect;
  Rect a = GUIJournal::Find("A")->rect, b = GUIJournal::Find("B")->rect, after = GUIJournal::Find("After")->rect;
  EXPECT_EQ(title.x, 14);      // area left + label margin
  // The 200 of the area less a margin of 4 on each side.
  EXPECT_EQ(title.width, 192);  // stretched across the area
  EXPECT_GT(play.y, title.yMax());
  EXPECT_EQ(play.height, 40);
  EXPECT_EQ(a.y, b.y);
  EXPECT_GT(a.y, play.yMax());
  EXPECT_EQ(b.x, a.xMax() + 8);  // the margins of both
  EXPECT_EQ(b.width, 60);
  EXPECT_GT(after.y, a.yMax());
  EXPECT_EQ(sim.log().Count(LogLevel::Warning), 0);
}

// One pass holds both kinds of imbalance: an EndArea with no area open, and a horizontal group
// still open when the pass ends. Each gets its own warning.
TEST_F(GuiTest, UnbalancedLayoutIsLogged) {
  hud->gui = [&] {
    GUILayout::BeginHorizontal();
    GUILayout::EndArea();
  };
  sim.Frames(1);
  EXPECT_TRUE(sim.log().Contains("EndArea without a BeginArea", LogLevel::Warning));
  EXPECT_TRUE(sim.log().Contains("was not ended", LogLevel::Warning));
}

TEST_F(GuiTest, ThePassEventAndPointConversion) {
  EventType seen = EventType::Ignore;
  Vector2 guiPoint;
  hud->gui = [&] {
    seen = GUIEvent::current().type;
    guiPoint = GUIUtility::InputToGUIPoint(Vector2(100, 500));
  };
  Script({At(2) + "down 0 100 500"});
  RunTo(1);
  // A frame without input still runs the GUI, with a Repaint event.
  EXPECT_EQ(seen, EventType::Repaint);
  RunTo(2);
  EXPECT_EQ(seen, EventType::MouseDown);
  // Read after the frame, outside OnGUI: the event of the last pass is still the current one.
  EXPECT_EQ(GUIEvent::current().mousePosition, Vector2(100, 100));
  EXPECT_EQ(guiPoint, Vector2(100, 100));
}

}  // namespace
}  // namespace engine
