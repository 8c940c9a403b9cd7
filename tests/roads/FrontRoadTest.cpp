#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/roads/RoadTest.h"
#include "uikit/iPhoneInputMgr.h"

namespace fs = std::filesystem;

namespace {

// From the splash through the arena's start screen and the map screen into a battle, in one
// data folder shared by the runs of a test, so that a later run finds the save of an earlier one.
class FrontRoadTest : public roads::RoadTest {
 protected:
  FrontRoadTest() : RoadTest("front") {}
  const fs::path road = fs::path(TRIO_ROADS_DIR) / "front";

  std::vector<std::string> Run(const std::string& input, double seconds) {
    fs::path trace = dir / "trace.jsonl";
    std::vector<std::string> args = {"--seconds", std::to_string(seconds),
                                     "--input",   (road / input).string(),
                                     "--host",    (road / "front.host").string(),
                                     "--data",    dir.string(),
                                     "--trace",   trace.string(),
                                     "--date",    "2026-12-26"};
    iPhoneInputMgr::ResetForTests();
    return Trio(args, trace);
  }
  bool SaveExists() const { return fs::exists(dir / "Documents" / "MySavedGame.game"); }

  // The scene loads and the listed events, in the order they happened.
  static std::vector<std::string> Picked(const std::vector<std::string>& lines, const std::vector<std::string>& parts) {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
      if (Has(line, R"("ev":"scene")")) {
        size_t at = line.find(R"("name":")") + 8;
        out.push_back("scene " + line.substr(at, line.find('"', at) - at));
      }
      for (const std::string& part : parts)
        if (Has(line, part)) out.push_back(part);
    }
    return out;
  }
  static void NoErrors(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) EXPECT_FALSE(Has(line, R"("level":"error")")) << line;
  }
};

const std::string kUIType = R"("method":"get_UI_Type")";
const std::string kSave = R"("text":"Save")";

TEST_F(FrontRoadTest, NewGameOpensTheMapAndTheFactoryLeadsToTheTutorial) {
  std::vector<std::string> lines = Run("newgame.input", 8);
  NoErrors(lines);
  // The splash and the start screen ask for the UI type; the map choice saves, and the host is
  // asked again as the battle loads.
  EXPECT_EQ(Picked(lines, {kUIType, kSave, R"("clip":"Battle")"}),
            (std::vector<std::string>{"scene Splash", kUIType, "scene StartMenuUI", kUIType, "scene MapUI",
                                      R"("clip":"Battle")", kSave, kUIType, "scene Dunmarsh_Tutorial"}));
  EXPECT_TRUE(SaveExists());
}

TEST_F(FrontRoadTest, NewGameOverASaveAsksFirstAndGoesOnWhenConfirmed) {
  Run("newgame.input", 7);
  ASSERT_TRUE(SaveExists());
  std::vector<std::string> lines = Run("confirm.input", 8);
  NoErrors(lines);
  EXPECT_EQ(Picked(lines, {R"("text":"打了")", "Init Weapons", kSave}),
            (std::vector<std::string>{"scene Splash", "scene StartMenuUI", R"("text":"打了")", "Init Weapons",
                                      "scene MapUI", kSave, "scene Dunmarsh_Tutorial"}));
}

TEST_F(FrontRoadTest, ContinueWithASaveOpensTheMapFromTheSavedGame) {
  Run("newgame.input", 7);
  ASSERT_TRUE(SaveExists());
  std::vector<std::string> lines = Run("continue.input", 8);
  NoErrors(lines);
  // The saved game is read, not made anew: no weapons are built on this road.
  EXPECT_EQ(Picked(lines, {"Init Weapons", kUIType}),
            (std::vector<std::string>{"scene Splash", kUIType, "scene StartMenuUI", kUIType, "scene MapUI", kUIType,
                                      "scene Dunmarsh_Tutorial"}));
}

TEST_F(FrontRoadTest, ContinueIsNotOfferedWithoutASave) {
  std::vector<std::string> lines = Run("continue.input", 8);
  // The sprite CONTINUE is hidden and disabled, so the tap reaches nothing and the screen stays.
  EXPECT_EQ(Picked(lines, {}), (std::vector<std::string>{"scene Splash", "scene StartMenuUI"}));
}

}  // namespace
