/*
 * Plays the opening scenes for a few seconds of game time and reads the story back from the trace.
 * Run supplies the folder, trace and date, and hands the trace back as lines; Find and TimeOf then
 * search them by fragments of their JSON text. The fragments therefore depend on the order in
 * which the trace writes its fields.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/CommandLine.h"
#include "app/Runner.h"

namespace fs = std::filesystem;

namespace {

// The road from the splash (or the intro) as the program's trace shows it.
class ShellRoadTest : public ::testing::Test {
 protected:
  fs::path dir;

  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folders.
    dir = fs::temp_directory_path() /
          ("trio-road-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
           std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  std::vector<std::string> Run(std::vector<std::string> args) {
    fs::path trace = dir / "trace.jsonl";
    args.insert(args.end(), {"--data", dir.string(), "--trace", trace.string(), "--date", "2026-12-26"});
    app::Options options;
    std::string error;
    EXPECT_TRUE(app::ParseCommandLine(args, options, error)) << error;
    std::ostringstream err;
    EXPECT_EQ(app::Run(options, err), 0) << err.str();
    std::ifstream in(trace);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // The pointer leads into the caller's vector, so it is valid while that vector lives unchanged.
  static const std::string* Find(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& line : lines)
      if (line.find(part) != std::string::npos) return &line;
    return nullptr;
  }
  // The game time of the first event that has `part`; -1 when none has.
  static double TimeOf(const std::vector<std::string>& lines, const std::string& part) {
    const std::string* line = Find(lines, part);
    // The mark "t": is 4 characters long, and stod stops at the comma after the number.
    return line ? std::stod(line->substr(line->find("\"t\":") + 4)) : -1;
  }
  std::string ReadFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(ShellRoadTest, TheSplashAsksForTheUiTypeAndOpensTheStartMenuThreeSecondsLater) {
  auto lines = Run({"--seconds", "4"});
  // Expecting exactly 0 also covers a missing event, for which TimeOf gives -1.
  EXPECT_EQ(TimeOf(lines, R"("ev":"scene","name":"Splash","index":0)"), 0);
  for (const char* method : {"get_Show_Video_Button", "get_Show_Cm_Button", "get_UI_Type"})
    EXPECT_TRUE(Find(lines, std::string(R"("ev":"host","method":")") + method + "\"")) << method;
  EXPECT_TRUE(Find(lines, R"("ev":"answer","target":"Main Camera","method":"GetUIType","arg":"1")"));
  double start = TimeOf(lines, R"("method":"get_UI_Type")");
  double loaded = TimeOf(lines, R"("ev":"scene","name":"StartMenuUI","index":1)");
  // The wait counts from the question to the host, not from the start of the run. The tolerance is
  // a little over one frame at 60 fps, about 0.0167 s.
  EXPECT_NEAR(loaded - start, 3.0, 0.02);
  EXPECT_FALSE(Find(lines, R"("name":"StartMenuUI1")"));
}

TEST_F(ShellRoadTest, UiTypeZeroOpensTheOtherStartMenu) {
  fs::path host = dir / "host.txt";
  std::ofstream(host) << "answer get_UI_Type with GetUIType 0\n";
  auto lines = Run({"--seconds", "4", "--host", host.string()});
  EXPECT_TRUE(Find(lines, R"("ev":"scene","name":"StartMenuUI1","index":2)"));
  // The closing quote after the name keeps StartMenuUI1 from matching.
  EXPECT_FALSE(Find(lines, R"("name":"StartMenuUI","index")"));
}

TEST_F(ShellRoadTest, TheIntroOpensThePartyMenuAfterThreeAndAHalfSeconds) {
  // Four seconds leave half a second beyond the expected change of scene.
  auto lines = Run({"--scene", "Intro", "--seconds", "4"});
  EXPECT_EQ(TimeOf(lines, R"("ev":"scene","name":"Intro")"), 0);
  EXPECT_NEAR(TimeOf(lines, R"("ev":"scene","name":"menu")"), 3.5, 0.02);
  std::string prefs = ReadFile(dir / "data" / "prefs.json");
  EXPECT_NE(prefs.find(R"("Language": ["text", "ChinaS"])"), std::string::npos) << prefs;
  EXPECT_NE(prefs.find(R"("Lname": ["text", ""])"), std::string::npos) << prefs;
}

}  // namespace
