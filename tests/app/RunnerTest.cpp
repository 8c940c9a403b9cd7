/*
 * Runs the whole program inside the test process and judges it by what its user would see: the
 * exit code, the text on standard error, the trace file and the data folder. Parse turns an
 * argument list into options, app::Run takes them with a string stream standing for standard
 * error, and a TempDir holds the files. Exit code 2 means the program refused to start, 0 that the
 * run went to its end. Held keys and folder paths belong to the process and outlive a run, so some
 * tests look at them after Run has returned.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/CommandLine.h"
#include "app/Runner.h"
#include "engine/core/Files.h"
#include "engine/input/Input.h"

namespace fs = std::filesystem;

namespace {

// A scratch folder that lives as long as the object. Its name needs current_test_info(), which is
// null outside a running test, so create it inside a test body.
struct TempDir {
  fs::path path;
  TempDir() {
    path = fs::temp_directory_path() / ("trio-app-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The same seed and test give the same name again, so leftovers of a run that broke off are
    // removed before the folder is made.
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
};

// A file that is missing or cannot be opened reads as an empty string, so callers that need the
// file to exist must check that separately.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A parse error is recorded as a test failure but does not stop the test, because ASSERT macros
// cannot be used in a function that returns a value. The caller then goes on with the options as
// the parser left them.
app::Options Parse(std::vector<std::string> args) {
  app::Options o;
  std::string error;
  EXPECT_TRUE(app::ParseCommandLine(args, o, error)) << error;
  return o;
}

}  // namespace

TEST(CommandLine, RejectsBadArgumentsWithOneLine) {
  // The last two rows check the frame limit: 2^53 is 9007199254740992 frames, which at 1000 fps is
  // 9007199254740.992 seconds, while 1e13 seconds would need 1e16 frames.
  struct Case {
    std::vector<std::string> args;
    const char* mentions;
  } cases[] = {
      {{"--fps", "0"}, "--fps"},         {{"--seconds", "abc"}, "--seconds"}, {{"--screen", "960"}, "--screen"},
      {{"--platform", "ios"}, "ios"},    {{"--date", "2026-13-01"}, "--date"}, {{"--bogus", "1"}, "--bogus"},
      {{"--data"}, "needs a value"},     {{"stray"}, "stray"},
      {{"--bogus"}, "unknown option --bogus"}, {{"--seed", "1", "--bogus"}, "unknown option --bogus"},
      {{"--scene", ""}, "--scene needs a scene name"}, {{"--input", ""}, "--input needs a file"},
      {{"--seconds", "inf"}, "--seconds"}, {{"--seconds", "nan"}, "--seconds"},
      {{"--screenshot", "1"}, "--screenshot needs a time and a file"},
      {{"--screenshot", "-1", "a.png"}, "--screenshot needs a time"},
      {{"--screenshot", "nan", "a.png"}, "--screenshot needs a time"},
      {{"--screenshot", "1", ""}, "--screenshot needs a file"},
      // More frames than the clock counts exactly (2^53), in either order of the two options.
      {{"--seconds", "1e300"}, "--seconds at 60 fps may be at most"},
      {{"--seconds", "1e13", "--fps", "1000"}, "--seconds at 1000 fps may be at most 9007199254740.992"},
  };
  for (auto& c : cases) {
    app::Options o;
    std::string error;
    EXPECT_FALSE(app::ParseCommandLine(c.args, o, error));
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    // The parser's message holds no line break, not even at its end.
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
  app::Options o = Parse({"--screen", "480x320", "--date", "2026-12-26", "--platform", "linux", "--seed", "7"});
  EXPECT_EQ(o.screenWidth, 480);
  EXPECT_EQ(o.screenHeight, 320);
  EXPECT_EQ(o.seed, 7u);
  EXPECT_FALSE(o.quiet);
  EXPECT_TRUE(Parse({"--quiet", "--seconds", "1"}).quiet);
  // secondsGiven tells a length the user asked for from one left at its default, which the number
  // alone could not show.
  EXPECT_FALSE(o.secondsGiven);
  EXPECT_TRUE(Parse({"--seconds", "1"}).secondsGiven);

  // --window and --mute take no value, so the word after them must be read as the next option.
  // --screenshot takes two values and may be repeated; the entries keep the order of the command
  // line, here 2.5 before 0, and are not sorted by time.
  app::Options w = Parse({"--window", "--screenshot", "2.5", "a.png", "--mute", "--screenshot", "0", "b.png"});
  EXPECT_TRUE(w.window);
  EXPECT_TRUE(w.mute);
  ASSERT_EQ(w.screenshots.size(), 2u);
  EXPECT_EQ(w.screenshots[0].at, 2.5);
  EXPECT_EQ(w.screenshots[0].file, "a.png");
  EXPECT_EQ(w.screenshots[1].file, "b.png");
}

TEST(CommandLine, HelpListsEveryOptionWithItsDefault) {
  // The two spaces put before each name look for the indented entry in the option list, not for a
  // mention within a sentence.
  std::string help = app::Help();
  for (const char* option : {"--data", "--scene", "--seconds", "--fps", "--seed", "--screen", "--input", "--host",
                             "--trace", "--platform", "--date", "--quiet", "--window", "--screenshot", "--mute"})
    EXPECT_NE(help.find(std::string("  ") + option), std::string::npos) << option;
  for (const char* fact : {"default Splash", "default 30", "default 60", "default 960x640", "default android"})
    EXPECT_NE(help.find(fact), std::string::npos) << fact;
}

TEST(Runner, TracesTheEntrySceneAndQuitAndSavesPrefs) {
  TempDir dir;
  auto data = dir.path / "data";
  auto trace = dir.path / "trace.jsonl";
  std::ostringstream err;
  int rc = app::Run(Parse({"--seconds", "2", "--data", dir.path.string(), "--trace", trace.string()}), err);
  EXPECT_EQ(rc, 0) << err.str();
  std::string text = ReadAll(trace);
  EXPECT_NE(text.find(R"({"t":0,"frame":0,"ev":"scene","name":"Splash","index":0})"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("ev":"quit")"), std::string::npos);
  // This has to be an ASSERT: ReadAll gives an empty string for a missing file, and front() on an
  // empty string is undefined.
  ASSERT_TRUE(fs::exists(data / "prefs.json"));
  EXPECT_EQ(ReadAll(data / "prefs.json").front(), '{');
}

TEST(Runner, SameArgumentsGiveTheSameTrace) {
  TempDir dir;
  // The two runs differ in nothing but the names of their trace and data folder, so equal traces
  // also show that neither path gets into the text. The fixed date keeps the calendar out of the
  // comparison.
  auto run = [&](const char* name) {
    auto trace = dir.path / name;
    std::ostringstream err;
    app::Run(Parse({"--seconds", "5", "--data", (dir.path / name).string() + ".d", "--trace", trace.string(),
                    "--date", "2026-01-02"}),
             err);
    return ReadAll(trace);
  };
  EXPECT_EQ(run("a"), run("b"));
}

TEST(Runner, BadScriptExitsTwoNamingFileAndLineAndWritesNothing) {
  TempDir dir;
  auto script = dir.path / "input.txt";
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before Run reads it. The first line is valid and the second is not, so the error must count
  // lines from 1 and say 2.
  std::ofstream(script) << "at 1 tap 10 10\nat 2 jump\n";
  auto data = dir.path / "data";
  std::ostringstream err;
  int rc = app::Run(Parse({"--input", script.string(), "--data", data.string()}), err);
  EXPECT_EQ(rc, 2);
  EXPECT_NE(err.str().find("input.txt:2"), std::string::npos) << err.str();
  // The script is checked before the data folder is made, so a refused run leaves no trace of
  // itself there.
  EXPECT_FALSE(fs::exists(data));
}

namespace {

// Counts line breaks, not pieces of text: a message without a final newline counts as 0, so
// expecting 1 also demands that the line is ended.
int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

}  // namespace

// Each refusal is one line and exit 2, and the data folder is neither made nor touched.
TEST(Runner, UnusableArgumentsExitTwoWithOneLineAndWriteNothing) {
  TempDir dir;
  auto data = dir.path / "data";
  auto folder = dir.path / "folder";
  fs::create_directories(folder);
  auto pipe = dir.path / "pipe";
  // Opening a pipe for reading blocks until somebody writes to it, so the program has to look at
  // the file type before opening. A missing check would show as a test that hangs.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  auto endless = dir.path / "endless";
  // The link leads to a device that never reaches its end, so the type must be judged on the
  // link's target, and reading until the end would not return.
  fs::create_symlink("/dev/zero", endless);
  auto huge = dir.path / "huge.txt";
  std::ofstream(huge) << "at 1 tap 1 1\n";
  // One byte over the limit: 16 << 20 is 16777216, plus 1. The text starts with a valid script
  // line, so size is the reason for the refusal, not the content.
  fs::resize_file(huge, (size_t{16} << 20) + 1);
  auto file = dir.path / "file";
  std::ofstream(file) << "x";
  struct Case {
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {{"--scene", "NoSuch"}, "trio: --scene NoSuch: no such scene"},
      {{"--input", folder.string()}, folder.string() + ": cannot read: is a folder"},
      {{"--input", pipe.string()}, pipe.string() + ": cannot read: not a regular file"},
      {{"--input", endless.string()}, endless.string() + ": cannot read: not a regular file"},
      {{"--input", huge.string()}, huge.string() + ": cannot read: larger than 16 MiB"},
      {{"--host", pipe.string()}, pipe.string() + ": cannot read: not a regular file"},
      {{"--host", huge.string()}, huge.string() + ": cannot read: larger than 16 MiB"},
      {{"--trace", (dir.path / "none" / "t.jsonl").string()}, "cannot write the trace"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.says);
    // All cases share one data folder that must not exist after any of them, so a case that made
    // it would fail at its own row.
    c.args.insert(c.args.end(), {"--data", data.string()});
    std::ostringstream err;
    EXPECT_EQ(app::Run(Parse(c.args), err), 2);
    EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
    EXPECT_EQ(Lines(err.str()), 1) << err.str();
    EXPECT_FALSE(fs::exists(data));
  }
  // The first path is a file itself, the second lies below that file. In the second case the
  // message names both the folder asked for and the file that stands in its way.
  const std::pair<fs::path, std::string> badData[] = {
      {file, "trio: --data " + file.string() + ": not a folder"},
      {file / "sub", "trio: --data " + (file / "sub").string() + ": cannot be made: " + file.string() +
                         " is not a folder"},
  };
  for (const auto& [where, says] : badData) {
    std::ostringstream err;
    EXPECT_EQ(app::Run(Parse({"--data", where.string(), "--seconds", "1"}), err), 2);
    EXPECT_EQ(err.str(), says + "\n");
    EXPECT_EQ(ReadAll(file), "x");
  }
  // Root ignores permission bits, so for that user the locked folder would be writable and the
  // refusal could not be seen.
  if (::geteuid() != 0) {
    auto locked = dir.path / "locked";
    fs::create_directories(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    std::ostringstream err;
    EXPECT_EQ(app::Run(Parse({"--data", locked.string(), "--seconds", "1"}), err), 2);
    EXPECT_EQ(err.str(), "trio: --data " + locked.string() + ": not writable\n");
    // Write permission is given back so that TempDir can delete whatever the folder might contain.
    fs::permissions(locked, fs::perms::owner_all);
  }
}

TEST(Runner, LogsTheRunOnStandardErrorUnlessQuiet) {
  TempDir dir;
  auto data = dir.path / "data";
  auto trace = dir.path / "trace.jsonl";
  std::ostringstream err;
  ASSERT_EQ(app::Run(Parse({"--seconds", "4", "--data", dir.path.string(), "--trace", trace.string(),
                            "--date", "2026-12-26"}),
                     err),
            0);
  const std::string text = err.str();
  // The run lasts 4 seconds at the default 60 fps, which gives the 240 frames in the third part.
  // The start menu's time is left open by searching from the closing bracket on.
  for (const std::string& part : {std::string("trio: [0s] scene Splash\n"), std::string("] scene StartMenuUI\n"),
                                  std::string("trio: [4s] the time is up after 240 frames\n"),
                                  "trio: preferences in " + (data / "prefs.json").string() + "; trace in " +
                                      trace.string() + "\n"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\nin:\n" << text;
  // A ceiling rather than an exact count: the log may gain a line or two but must not start to
  // report frame by frame.
  EXPECT_LE(Lines(text), 10) << text;

  std::ostringstream quiet;
  ASSERT_EQ(app::Run(Parse({"--seconds", "1", "--data", dir.path.string(), "--quiet"}), quiet), 0);
  EXPECT_EQ(quiet.str(), "");
}

// The error of a preference file moved aside is the run's first line, in the trace and on stderr.
TEST(Runner, TracesEveryLogLineFromTheStart) {
  TempDir dir;
  auto data = dir.path / "data";
  fs::create_directories(data);
  // Gold claims to be an int but holds a text, which makes it the bad entry. Coin is well formed
  // and must survive the repair.
  std::ofstream(data / "prefs.json") << R"({"Gold": ["int", "x"], "Coin": ["int", 5]})";
  auto trace = dir.path / "trace.jsonl";
  std::ostringstream err;
  ASSERT_EQ(app::Run(Parse({"--seconds", "1", "--data", dir.path.string(), "--trace", trace.string()}), err), 0);
  std::ifstream in(trace);
  std::string first;
  std::getline(in, first);
  // rfind with start position 0 can match at the beginning alone, so this is a prefix test; the
  // rest of the message is left open.
  EXPECT_EQ(first.rfind(R"({"t":0,"frame":0,"ev":"log","level":"error","text":"preferences: entry \"Gold\")", 0), 0u)
      << first;
  EXPECT_NE(err.str().find("error: preferences: entry \"Gold\""), std::string::npos) << err.str();
  // The damaged file is kept under a new name, and a fresh prefs.json with the readable entries
  // takes its place.
  EXPECT_TRUE(fs::exists(data / "prefs.json.corrupt"));
  EXPECT_NE(ReadAll(data / "prefs.json").find(R"("Coin": ["int", 5])"), std::string::npos);
}

TEST(Runner, TraceTimeIsTheFrameCountOverTheRate) {
  TempDir dir;
  auto trace = dir.path / "trace.jsonl";
  // The quit frame is seconds times fps: 5 * 60 = 300, 7 * 30 = 210 and 3 * 1000 = 3000. Time must
  // be computed from the frame number, since adding up steps such as 1/60 gathers rounding error
  // and may not print as a plain 5.
  for (const auto& [fps, seconds, quit] : {std::tuple{"60", "5", R"({"t":5,"frame":300,"ev":"quit"})"},
                                          std::tuple{"30", "7", R"({"t":7,"frame":210,"ev":"quit"})"},
                                          std::tuple{"1000", "3", R"({"t":3,"frame":3000,"ev":"quit"})"}}) {
    std::ostringstream err;
    ASSERT_EQ(app::Run(Parse({"--seconds", seconds, "--fps", fps, "--data", (dir.path / "data").string(),
                              "--trace", trace.string(), "--quiet"}),
                       err),
              0);
    EXPECT_NE(ReadAll(trace).find(quit), std::string::npos) << fps;
  }
}

TEST(Runner, ARunStartsWithNothingHeldFromTheRunBefore) {
  TempDir dir;
  fs::path script = dir.path / "hold.input";
  // The key goes down and is not released, so it is still held when the run ends.
  std::ofstream(script) << "at 0.1 key W down\n";
  std::ostringstream err;
  ASSERT_EQ(app::Run(Parse({"--seconds", "1", "--data", (dir.path / "a").string(), "--input", script.string(), "--quiet"}), err), 0);
  // Proves that the first run did leave the key down; without this the last check could pass for
  // no reason.
  ASSERT_TRUE(engine::Input::GetKey(engine::KeyCode::W));
  ASSERT_EQ(app::Run(Parse({"--seconds", "1", "--data", (dir.path / "b").string(), "--quiet"}), err), 0);
  EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::W));
}

// One folder keeps a run's state: the preferences in DIR/data, the document folder beside them
// in DIR, so that sibling folders share nothing.
TEST(Runner, TheDataFolderHoldsTheDataAndTheDocumentFolders) {
  TempDir dir;
  std::ostringstream err;
  ASSERT_EQ(app::Run(Parse({"--seconds", "1", "--data", (dir.path / "one").string(), "--quiet"}), err), 0);
  EXPECT_TRUE(fs::exists(dir.path / "one" / "data" / "prefs.json"));
  // The paths stay set after Run has returned, so they can be compared with the folder that was
  // given.
  EXPECT_EQ(engine::Paths::DataFolder(), (dir.path / "one" / "data").string());
  EXPECT_EQ(engine::Paths::DocumentFolder(), (dir.path / "one" / "Documents").string());
  EXPECT_FALSE(fs::exists(dir.path / "Documents"));
}

TEST(Runner, AnOldLayoutIsCarriedOverOnce) {
  TempDir dir;
  // The old layout kept prefs.json directly in the data root and the saved game in a Documents
  // folder beside that root; both now belong inside it.
  fs::path root = dir.path / "share" / "trio";
  fs::create_directories(root);
  fs::create_directories(dir.path / "share" / "Documents");
  std::ofstream(root / "prefs.json") << R"({"Coin": ["int", 7]})";
  std::ofstream(dir.path / "share" / "Documents" / "MySavedGame.game") << "saved bytes";
  std::ostringstream err;
  // Not run with --quiet, since the notice about the carried-over file is checked below.
  ASSERT_EQ(app::Run(Parse({"--seconds", "1", "--data", root.string()}), err), 0);
  EXPECT_NE(ReadAll(root / "data" / "prefs.json").find(R"("Coin": ["int", 7])"), std::string::npos);
  EXPECT_FALSE(fs::exists(root / "prefs.json"));
  EXPECT_EQ(ReadAll(root / "Documents" / "MySavedGame.game"), "saved bytes");
  EXPECT_NE(err.str().find("trio: carried over MySavedGame.game from " +
                           (dir.path / "share" / "Documents" / "MySavedGame.game").string()),
            std::string::npos)
      << err.str();

  // The new place is used from now on: a later save at the old place stays there.
  std::ofstream(dir.path / "share" / "Documents" / "MySavedGame.game") << "another folder's";
  // The second run must find the save already in its new place and neither copy nor announce it
  // again.
  std::ostringstream again;
  ASSERT_EQ(app::Run(Parse({"--seconds", "1", "--data", root.string()}), again), 0);
  EXPECT_EQ(again.str().find("carried over"), std::string::npos) << again.str();
  EXPECT_EQ(ReadAll(root / "Documents" / "MySavedGame.game"), "saved bytes");
}

TEST(Runner, WithoutItsContentTheProgramRefusesInOneLine) {
  TempDir dir;
  fs::create_directories(dir.path / "empty");
  // getenv returns null for a variable that is not set, and its text may change with the next
  // setenv, so it is copied before the variable is replaced.
  const char* before = std::getenv("TRIO_CONTENT");
  std::string kept = before ? before : "";
  ::setenv("TRIO_CONTENT", (dir.path / "empty").c_str(), 1);
  std::ostringstream err;
  int rc = app::Run(Parse({"--seconds", "1", "--data", (dir.path / "d").string()}), err);
  // Restored straight after the run, because the environment is shared with the tests that follow.
  // A variable that was unset is removed again, not left as an empty text.
  if (before) ::setenv("TRIO_CONTENT", kept.c_str(), 1); else ::unsetenv("TRIO_CONTENT");
  EXPECT_EQ(rc, 2);
  EXPECT_EQ(err.str(), "trio: no game content in " + (dir.path / "empty").string() +
                           " (TRIO_CONTENT); run the program from its build folder or set TRIO_CONTENT to the "
                           "content folder\n");
  EXPECT_FALSE(fs::exists(dir.path / "d"));
}
