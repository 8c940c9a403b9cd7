#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/roads/RoadTest.h"

namespace fs = std::filesystem;

namespace {

// The ways out of the party hub: its options panel's home button back to where the player came
// from, and the rating prompt that a second entry brings.
class PartyHomeRoadTest : public roads::RoadTest {
 protected:
  PartyHomeRoadTest() : RoadTest("party-home") {}
  const fs::path road = fs::path(TRIO_ROADS_DIR) / "party_home";

  std::vector<std::string> Run(const std::string& input, double seconds, const std::string& scene = {}) {
    fs::path trace = dir / (input + ".jsonl");
    std::vector<std::string> args = {"--seconds", std::to_string(seconds), "--input", (road / (input + ".input")).string(),
                                     "--host", (road / "home.host").string(), "--data", (dir / "data").string(),
                                     "--trace", trace.string()};
    if (!scene.empty()) args.insert(args.end(), {"--scene", scene});
    return Trio(args, trace);
  }
  std::string Prefs() {
    std::ifstream in(dir / "data" / "data" / "prefs.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static std::vector<std::string> Scenes(const std::vector<std::string>& lines) {
    std::vector<std::string> names;
    for (const std::string& line : lines)
      if (Has(line, R"("ev":"scene")")) {
        size_t at = line.find(R"("name":")") + 8;
        names.push_back(line.substr(at, line.find('"', at) - at));
      }
    return names;
  }
};

TEST_F(PartyHomeRoadTest, FromTheArenaMapHomeLeadsBackToTheMapWithItsMenuMusicPlaying) {
  std::vector<std::string> lines = Run("map", 15);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(Scenes(lines), (std::vector<std::string>{"Splash", "StartMenuUI", "MapUI", "Intro", "menu", "MapUI"}));
  std::vector<double> maps = TimesOf(lines, Scene("MapUI"));
  ASSERT_EQ(maps.size(), 2u);
  EXPECT_NEAR(maps[1], 13.0, 0.02);
  // The map silenced the music on the way in; home starts it again, once.
  std::vector<double> music = TimesOf(lines, R"("clip":"MenuMusic")");
  ASSERT_EQ(music.size(), 2u);
  EXPECT_LT(music[0], maps[0]);
  EXPECT_NEAR(music[1], maps[1], 0.02);
  // The sound went off without a click and on again with one; the vibration stays off.
  std::vector<double> clicks = TimesOf(lines, R"("clip":"ButtonSound","object":"Options")");
  EXPECT_EQ(clicks, (std::vector<double>{11.0, 12.0, 12.5}));
  std::string prefs = Prefs();
  EXPECT_TRUE(Has(prefs, R"("AudioCheck": ["int", 0])")) << prefs;
  EXPECT_TRUE(Has(prefs, R"("VibrationCheck": ["int", 1])")) << prefs;
  EXPECT_TRUE(Has(prefs, R"("MoreGameExit": ["text", "null"])")) << prefs;
  EXPECT_TRUE(TimesOf(lines, R"("level":"error")").empty());
}

TEST_F(PartyHomeRoadTest, FromTheSurvivalMenuHomeLeadsBackToItAndTheSecondEntryAsksForARating) {
  std::vector<std::string> lines = Run("mainmenu", 27, "mainmenu");
  ASSERT_FALSE(lines.empty());
  std::vector<std::string> expected = {"mainmenu"};
  for (int entry = 0; entry < 4; ++entry) expected.insert(expected.end(), {"Intro", "menu", "mainmenu"});
  EXPECT_EQ(Scenes(lines), expected);
  // The prompt opens on the second and third entries only: "later" the first time, "no" after.
  std::vector<double> menus = TimesOf(lines, Scene("menu"));
  std::vector<double> asked = TimesOf(lines, R"("clip":"OpenRate")");
  ASSERT_EQ(menus.size(), 4u);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_NEAR(asked[0], menus[1], 0.05);
  EXPECT_NEAR(asked[1], menus[2], 0.05);
  std::string prefs = Prefs();
  EXPECT_TRUE(Has(prefs, R"("RateCount": ["int", 3])")) << prefs;
  EXPECT_TRUE(Has(prefs, R"("MoreGameExit": ["text", "null"])")) << prefs;
  // Every click landed on a shown control.
  EXPECT_TRUE(TimesOf(lines, R"("level":"warning","text":"click)").empty());
  EXPECT_TRUE(TimesOf(lines, R"("level":"error")").empty());
}

}  // namespace
