#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "app/Runner.h"

namespace fs = std::filesystem;

namespace {

struct TempDir {
  fs::path path;
  TempDir() {
    path = fs::temp_directory_path() / ("trio-app-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
};

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

app::Options Parse(std::vector<std::string> args) {
  app::Options o;
  std::string error;
  EXPECT_TRUE(app::ParseCommandLine(args, o, error)) << error;
  return o;
}

}  // namespace

TEST(CommandLine, RejectsBadArgumentsWithOneLine) {
  struct Case {
    std::vector<std::string> args;
    const char* mentions;
  } cases[] = {
      {{"--fps", "0"}, "--fps"},         {{"--seconds", "abc"}, "--seconds"}, {{"--screen", "960"}, "--screen"},
      {{"--platform", "ios"}, "ios"},    {{"--date", "2026-13-01"}, "--date"}, {{"--bogus", "1"}, "--bogus"},
      {{"--data"}, "needs a value"},     {{"stray"}, "stray"},
  };
  for (auto& c : cases) {
    app::Options o;
    std::string error;
    EXPECT_FALSE(app::ParseCommandLine(c.args, o, error));
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
  app::Options o = Parse({"--screen", "480x320", "--date", "2026-12-26", "--platform", "linux", "--seed", "7"});
  EXPECT_EQ(o.screenWidth, 480);
  EXPECT_EQ(o.screenHeight, 320);
  EXPECT_EQ(o.seed, 7u);
}

TEST(Runner, TracesTheEntrySceneAndQuitAndSavesPrefs) {
  TempDir dir;
  auto data = dir.path / "data";
  auto trace = dir.path / "trace.jsonl";
  std::ostringstream err;
  int rc = app::Run(Parse({"--seconds", "2", "--data", data.string(), "--trace", trace.string()}), err);
  EXPECT_EQ(rc, 0) << err.str();
  std::string text = ReadAll(trace);
  EXPECT_NE(text.find(R"({"t":0,"frame":0,"ev":"scene","name":"Splash","index":0})"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("ev":"quit")"), std::string::npos);
  ASSERT_TRUE(fs::exists(data / "prefs.json"));
  EXPECT_EQ(ReadAll(data / "prefs.json").front(), '{');
}

TEST(Runner, SameArgumentsGiveTheSameTrace) {
  TempDir dir;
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
  std::ofstream(script) << "at 1 tap 10 10\nat 2 jump\n";
  auto data = dir.path / "data";
  std::ostringstream err;
  int rc = app::Run(Parse({"--input", script.string(), "--data", data.string()}), err);
  EXPECT_EQ(rc, 2);
  EXPECT_NE(err.str().find("input.txt:2"), std::string::npos) << err.str();
  EXPECT_FALSE(fs::exists(data));
}
