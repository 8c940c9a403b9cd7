/*
 * Checks the text format that schedules input by time: how it parses, what its error messages say,
 * and what due commands do to the static Input state. The fixture installs its own clock, and
 * FrameAt plays one frame by setting that clock, starting input and then applying what is due.
 * Input and its click handlers are shared between tests, so the fixture clears them before and
 * after each one. Some tests skip the script and call Input directly, to check how clicks pass
 * between handlers and how near paths are ranked.
 */
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputNames.h"

namespace engine {
namespace {

class InputScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::SetCurrent(&clock_);
    Input::Reset();
    // Slot 0 is emptied before the test as well as after it, so a test that expects no handler
    // does not depend on what ran earlier.
    Input::SetClickHandler(0, {});
  }
  void TearDown() override {
    Input::SetClickHandler(0, {});
    Input::Reset();
    // The clock is a member of the fixture and dies with it, so the static pointer must not
    // outlive the test.
    Time::SetCurrent(nullptr);
  }
  // A failed parse is recorded with the parser's message but does not stop the test; the script is
  // returned as the parser left it.
  InputScript Parse(std::string_view text) {
    InputScript script;
    std::string error;
    EXPECT_TRUE(InputScript::Parse(text, "in.txt", script, error)) << error;
    return script;
  }
  // One frame at time t: the frame loop starts input, then applies the script.
  void FrameAt(InputScript& script, double t) {
    // The time is absolute, not a step, so a test passes rising values. Both clock readings are
    // set alike, so it does not matter here which of them input reads.
    clock_.time = clock_.unscaledTime = t;
    Input::BeginFrame();
    // Run before BeginFrame, a press applied here would already count as an old one by the time
    // the test looks for its edge.
    script.ApplyDue(t);
  }

  Clock clock_;
};

TEST_F(InputScriptTest, ErrorsNameFileAndLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"at 1 jump 3 4", "in.txt:1: unknown command 'jump'"},
      {"tap 1 2", "in.txt:1: expected 'at TIME COMMAND', got 'tap'"},
      {"# header\n\nat soon tap 1 2", "in.txt:3: bad time 'soon'"},
      {"at -1 tap 1 2", "in.txt:1: bad time '-1'"},
      {"at 1", "in.txt:1: missing command"},
      {"at 1 tap 1", "in.txt:1: missing argument: tap X Y"},
      {"at 1 tap 1 2 3", "in.txt:1: unexpected '3' after tap X Y"},
      {"at 1 tap 1 y", "in.txt:1: bad number 'y'"},
      {"at 1 down 0 1", "in.txt:1: missing argument: down FINGER X Y"},
      {"at 1 down -1 0 0", "in.txt:1: bad finger '-1'"},
      {"at 1 up", "in.txt:1: missing argument: up FINGER"},
      {"at 1 key Esc down", "in.txt:1: unknown key 'Esc'"},
      {"at 1 key A sideways", "in.txt:1: expected down or up, got 'sideways'"},
      {"at 1 button Fire1", "in.txt:1: missing argument: button NAME down|up"},
      {"at 1 axis Horizontal", "in.txt:1: missing argument: axis NAME VALUE"},
      {"at 1 axis Horizontal 1,5", "in.txt:1: bad number '1,5'"},
      {"at 1 click   # nothing", "in.txt:1: missing argument: click PATH"},
      {"at 1 type", "in.txt:1: missing argument: type TEXT"},
      {"at 1 type \"Hunter", "in.txt:1: a quote is not closed"},
      {"at 1 button \"Fire\"1 down", "in.txt:1: expected a blank after the closing quote"},
      {"at 1 tap 1 2\nat 2 tap 1 2\nat 3 wave", "in.txt:3: unknown command 'wave'"},
      {"at 1 down 10 0 0", "in.txt:1: finger 10 is more than a touch screen tracks (0 to 9)"},
      {"at 1 button Fier1 down", "in.txt:1: unknown button 'Fier1' (buttons: Fire1, Fire2, Fire3, Jump, Submit, "
                                 "Cancel, Weapon1-99, K, H, N)"},
      {"at 1 button Weapon0 down", "in.txt:1: unknown button 'Weapon0' (buttons: Fire1, Fire2, Fire3, Jump, "
                                   "Submit, Cancel, Weapon1-99, K, H, N)"},
      {"at 1 axis Horizontal5 1", "in.txt:1: unknown axis 'Horizontal5' (axes: Horizontal, Vertical, "
                                  "Horizontal1-4, Vertical1-4, Mouse X, Mouse Y, Mouse ScrollWheel)"},
      {"at 2 tap 1 2\n# later\nat 1.5 tap 1 2", "in.txt:3: time 1.5 is before 2 on line 1"},
  };
  for (const Case& c : cases) {
    // The script starts out with one command, so a parser that emptied it or added to it before
    // failing would show in the size. The case ending in "wave" tests this best, as two good lines
    // come before the bad one.
    InputScript script = Parse("at 0 tap 5 5");
    std::string error;
    EXPECT_FALSE(InputScript::Parse(c.text, "in.txt", script, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
    EXPECT_EQ(script.Commands().size(), 1u) << "a failed parse must leave the script alone";
  }
}

TEST_F(InputScriptTest, MissingTimeIsReported) {
  InputScript script;
  std::string error;
  // With nothing at all after "at" the message differs from the one for a word that is not a time,
  // such as "soon".
  EXPECT_FALSE(InputScript::Parse("at", "in.txt", script, error));
  EXPECT_EQ(error, "in.txt:1: missing time");
}

TEST_F(InputScriptTest, CommandsOfOneTimeRunInFileOrder) {
  InputScript script = Parse(
      "at 1 axis Vertical 5\n"
      "at 2 axis Vertical 1\n"
      "at 2 axis Vertical 3   # the same time: after the line above\n");
  ASSERT_EQ(script.Commands().size(), 3u);

  // Nothing is due at 0.5, so the axis still reads 0.
  FrameAt(script, 0.5);
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0);
  FrameAt(script, 1.0);  // due exactly now
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 5);
  EXPECT_FALSE(script.Finished());
  // Both commands of time 2 fall due in this one frame. The later line leaves 3; run in the other
  // order they would leave 1.
  FrameAt(script, 2.5);
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 3);
  EXPECT_TRUE(script.Finished());
}

TEST_F(InputScriptTest, KnownNamesAreEveryFormTheGamesRead) {
  // Names are case sensitive. The numbered axes run from 1 to 4 without a leading zero, so
  // Horizontal0, Vertical5 and Vertical01 are refused.
  for (const char* axis : {"Horizontal", "Vertical", "Horizontal1", "Vertical4", "Mouse X", "Mouse ScrollWheel"})
    EXPECT_TRUE(InputNames::IsAxis(axis)) << axis;
  for (const char* axis : {"", "Horizontal0", "Vertical5", "Vertical01", "Mouse Z", "horizontal"})
    EXPECT_FALSE(InputNames::IsAxis(axis)) << axis;
  // Weapon numbers run from 1 to 99 and nothing may follow the digits, so Weapon100 and Weapon1x
  // are refused, as is Weapon with no number.
  for (const char* button : {"Fire1", "Jump", "Weapon1", "Weapon12", "Weapon99", "N"})
    EXPECT_TRUE(InputNames::IsButton(button)) << button;
  for (const char* button : {"Fire", "Weapon", "Weapon100", "Weapon-1", "Weapon1x", "fire1"})
    EXPECT_FALSE(InputNames::IsButton(button)) << button;
}

TEST_F(InputScriptTest, TapIsDownThisFrameAndUpTheNext) {
  InputScript script = Parse("at 1.5 tap 480 320");
  FrameAt(script, 1.5);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(480, 320));
  // The tapping finger is also the mouse, so one tap serves code that reads touches and code that
  // reads mouse button 0.
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  // The lift is still owed, so the script is not finished although its only command has been
  // applied. A loop that runs until Finished therefore plays the lift too.
  EXPECT_FALSE(script.Finished());

  FrameAt(script, 1.5 + 1.0 / 60);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(script.Finished());

  // The lifted touch was still counted in the frame it ended in; only now is it gone.
  FrameAt(script, 1.5 + 2.0 / 60);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputScriptTest, EveryCommandReachesInput) {
  std::vector<std::string> clicks;
  // The handler refers to the local vector, which is gone once the test body returns; TearDown
  // then empties slot 0.
  Input::SetClickHandler(0, [&](const std::string& path) {
    clicks.push_back(path);
    return true;
  });
  // Names with blanks work without quotes here: in "axis Mouse X 0.5" the last word is the value
  // and the rest is the name, and a click path runs up to the comment.
  InputScript script = Parse(
      "# a session\n"
      "at 1 down 1 100 100\n"
      "at 2 move 1 140 100\n"
      "at 2 key Escape down\n"
      "at 2 button Fire2 down\n"
      "at 2 axis Mouse X 0.5\n"
      "at 2 click Canvas/Main Menu/Play   # press it\n"
      "at 3 up 1\n"
      "at 3 key Escape up\n");

  FrameAt(script, 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

  FrameAt(script, 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The finger went from x 100 to x 140 with y unchanged, hence (40, 0).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(40, 0));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetButtonDown("Fire2"));
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.5f);
  EXPECT_EQ(clicks, std::vector<std::string>{"Canvas/Main Menu/Play"});

  FrameAt(script, 3);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  // No line lifts Fire2, so it is still held a frame after its press, while Escape shows its up
  // edge.
  EXPECT_TRUE(Input::GetButton("Fire2"));
  EXPECT_TRUE(script.Finished());
}

TEST_F(InputScriptTest, QuotedWordsHoldBlanksAndHashes) {
  std::vector<std::string> clicks;
  Input::SetClickHandler(0, [&](const std::string& path) {
    clicks.push_back(path);
    return true;
  });
  // Inside quotes a # is plain text, a backslash before a quote gives the quote itself, and blanks
  // are kept at both ends. Without quotes the inner blanks are kept but those before the comment
  // are dropped, so "Hunter   Two  #" types "Hunter   Two".
  InputScript script = Parse(
      "at 1 axis \"Mouse X\" 0.25\n"
      "at 1 click \"Canvas/Menu #2/Play\"   # a comment\n"
      "at 1 type \"  two  blanks \\\"quoted\\\" \"\n"
      "at 2 type Hunter   Two  # the words as written, up to the comment\n");
  FrameAt(script, 1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.25f);
  EXPECT_EQ(clicks, std::vector<std::string>{"Canvas/Menu #2/Play"});
  EXPECT_EQ(Input::inputString(), "  two  blanks \"quoted\" ");
  FrameAt(script, 2);
  EXPECT_EQ(Input::inputString(), "Hunter   Two");
  FrameAt(script, 3);
  EXPECT_EQ(Input::inputString(), "") << "typed text lasts one frame";
}

TEST_F(InputScriptTest, ClicksGoDownTheChainToTheFirstHandlerThatKnowsThePath) {
  std::vector<std::string> seen;
  // Returning true takes the click and ends the search; returning false passes it on. Both
  // handlers record the path before they decide, so the list shows who was asked and not just who
  // accepted.
  Input::SetClickHandler(0, [&](const std::string& path) {
    seen.push_back("canvas " + path);
    return path.starts_with("Canvas/");
  });
  Input::SetClickHandler(5, [&](const std::string& path) {
    seen.push_back("toolkit " + path);
    return path.starts_with("Screen/");
  });
  LogCapture log;
  Input::Click("Canvas/Play");
  Input::Click("Screen/Play");
  Input::Click("Nowhere/Play");
  // Canvas/Play stops at the first handler, while the other two paths reach the second as well,
  // which makes five entries. Only Nowhere/Play is refused by both, hence one warning.
  EXPECT_EQ(seen, (std::vector<std::string>{"canvas Canvas/Play", "canvas Screen/Play", "toolkit Screen/Play",
                                            "canvas Nowhere/Play", "toolkit Nowhere/Play"}));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("click: nothing at \"Nowhere/Play\" takes clicks", LogLevel::Warning));
  // The fixture empties slot 0 only. Left in place, this handler would keep a reference to the
  // local vector.
  Input::SetClickHandler(5, {});
}

TEST_F(InputScriptTest, AClickThatFindsNothingNamesTheNearestPathsThatExist) {
  Input::SetClickHandler(0, [](const std::string&) { return false; });
  Input::SetClickPaths(0, [] { return std::vector<std::string>{"Canvas/Menu/Play", "Canvas/Menu/Options"}; });
  // Canvas/Menu/Play is offered by both slots, yet the message below names it once.
  Input::SetClickPaths(3, [] { return std::vector<std::string>{"Screen/Start", "Canvas/Menu/Play"}; });
  LogCapture log;
  Input::Click("Canvas/Menu/Plya");
  EXPECT_TRUE(log.Contains("click: nothing at \"Canvas/Menu/Plya\" takes clicks; nearest: \"Canvas/Menu/Play\", "
                           "\"Canvas/Menu/Options\", \"Screen/Start\"",
                           LogLevel::Warning));
  // The path lists are set apart from the handlers, so each slot used here is emptied by hand.
  Input::SetClickPaths(0, {});
  Input::SetClickPaths(3, {});
}

TEST_F(InputScriptTest, NearestPathsRankWholePathThenLastPart) {
  struct Case {
    const char* path;
    std::vector<std::string> known;
    std::vector<std::string> nearest;
  };
  // Counted in single-letter edits, MenuCanvas/Stars is 1 away from MenuCanvas/Start, while
  // Canvas/Start and MenuCanvas/Quit are both 4 away. Canvas/Start goes ahead of Quit, though
  // listed after it, because its last part matches exactly. At most three paths come back, so A/F
  // is dropped in the last case.
  const Case cases[] = {
      {"Canvas/Play", {}, {}},
      {"Canvas/Play", {"Canvas/Play"}, {"Canvas/Play"}},
      {"MenuCanvas/Start", {"MenuCanvas/Quit", "MenuCanvas/Stars", "Canvas/Start"},
       {"MenuCanvas/Stars", "Canvas/Start", "MenuCanvas/Quit"}},
      {"A/B", {"A/C", "A/D", "A/E", "A/F"}, {"A/C", "A/D", "A/E"}},  // ties keep their order
  };
  for (const Case& c : cases) EXPECT_EQ(Input::NearestPaths(c.path, c.known), c.nearest) << c.path;
}

TEST_F(InputScriptTest, ClickWithNoHandlerIsAWarning) {
  LogCapture log;
  // The path is not checked while parsing; that nothing takes the click shows only when the
  // command is applied.
  InputScript script = Parse("at 0 click Canvas/Menu/Play");
  FrameAt(script, 0);
  EXPECT_TRUE(log.Contains("Canvas/Menu/Play", LogLevel::Warning));
}

TEST_F(InputScriptTest, LoadReadsTheFileAndNamesItInErrors) {
  // The process id in the name keeps test runs that share the temporary directory apart.
  auto dir = std::filesystem::temp_directory_path() /
             ("trio_input_script_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string good = (dir / "good.txt").string(), bad = (dir / "bad.txt").string();
  // The unnamed stream closes at the end of its statement, so the text is in the file before Load
  // opens it.
  std::ofstream(good) << "at 1 key A down\n";
  std::ofstream(bad) << "\nat 1 key A maybe\n";

  InputScript script;
  std::string error;
  EXPECT_TRUE(InputScript::Load(good, script, error)) << error;
  EXPECT_EQ(script.Commands().size(), 1u);
  EXPECT_FALSE(InputScript::Load(bad, script, error));
  EXPECT_EQ(error, bad + ":2: expected down or up, got 'maybe'");
  std::string missing = (dir / "missing.txt").string();
  EXPECT_FALSE(InputScript::Load(missing, script, error));
  // A file that cannot be read has no line to blame, so the message holds only the path.
  EXPECT_EQ(error, missing + ": cannot read");
  // The checks above do not stop the test when they fail, so the directory is removed in that case
  // too.
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
