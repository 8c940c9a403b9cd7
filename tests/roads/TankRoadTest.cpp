#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "tests/roads/RoadTest.h"

namespace fs = std::filesystem;

namespace {

// The tank games and soccer, each reached from the party menu and played by bots (and a
// scripted human) to its end, its one interstitial and its end buttons back to the menu.
class TankRoadTest : public roads::RoadTest {
 protected:
  TankRoadTest() : RoadTest("tanks") {}
  const fs::path road = fs::path(TRIO_ROADS_DIR) / "tanks";

  std::vector<std::string> Run(const std::string& input, double seconds) {
    fs::path trace = dir / (input + ".jsonl");
    std::vector<std::string> args = {"--scene", "menu", "--seconds", std::to_string(seconds),
                                     "--input", (road / (input + ".input")).string(),
                                     "--host",  (road / "menu.host").string(),
                                     "--data",  (dir / input).string(),
                                     "--trace", trace.string()};
    return Trio(args, trace);
  }
  static std::vector<double> TimesOf(const std::vector<std::string>& lines, const std::string& part) {
    std::vector<double> times;
    for (const std::string& line : lines)
      if (line.find(part) != std::string::npos) times.push_back(std::stod(line.substr(line.find("\"t\":") + 4)));
    return times;
  }

  // The game loads from the menu, ends once with one interstitial, and its end panel's menu
  // button leads back to the menu.
  void ExpectPlayedToItsEnd(const std::vector<std::string>& lines, const std::string& scene) {
    ASSERT_FALSE(lines.empty()) << scene;
    std::vector<double> game = TimesOf(lines, Scene(scene));
    ASSERT_EQ(game.size(), 1u) << scene;
    std::vector<double> ads = TimesOf(lines, R"("method":"show_Inter_Ad")");
    ASSERT_EQ(ads.size(), 1u) << scene;
    EXPECT_GT(ads[0], game[0] + 1.2);
    std::vector<double> menus = TimesOf(lines, Scene("menu"));
    ASSERT_EQ(menus.size(), 2u) << scene;
    EXPECT_GT(menus[1], ads[0] + 2.0);  // the end buttons come 2 s after the end
    EXPECT_TRUE(TimesOf(lines, R"("level":"error")").empty()) << scene;
  }
};

TEST_F(TankRoadTest, LastTankStandingEndsWhenOneTankIsLeft) {
  std::vector<std::string> lines = Run("standing", 125);
  ExpectPlayedToItsEnd(lines, "TankMap1");
  if (HasFatalFailure()) return;
  EXPECT_FALSE(TimesOf(lines, R"("clip":"ShotFiring","object":"PlayerRed")").empty());  // the human's button
  std::vector<double> wrecks = TimesOf(lines, R"("clip":"BigExplosion")");
  EXPECT_GE(wrecks.size(), 3u);  // three tanks destroyed, four when the last two fall together
  EXPECT_LE(wrecks.back(), TimesOf(lines, R"("method":"show_Inter_Ad")")[0]);
}

TEST_F(TankRoadTest, TheDeathmatchRunsItsTwoMinuteClock) {
  std::vector<std::string> lines = Run("deathmatch", 132);
  ExpectPlayedToItsEnd(lines, "TankDeathmatch1");
  if (HasFatalFailure()) return;
  double start = TimesOf(lines, Scene("TankDeathmatch1"))[0];
  EXPECT_NEAR(TimesOf(lines, R"("method":"show_Inter_Ad")")[0] - start, 1.2 + 120, 0.1);
  EXPECT_GT(TimesOf(lines, R"("clip":"BigExplosion")").size(), 3u);  // hit tanks come back and are hit again
}

TEST_F(TankRoadTest, CaptureTheFlagEndsAtTheFirstCapture) {
  std::vector<std::string> lines = Run("flag", 185);
  ExpectPlayedToItsEnd(lines, "TankFlag1");
  if (HasFatalFailure()) return;
  std::vector<double> taken = TimesOf(lines, R"("clip":"PowerUp")");
  ASSERT_FALSE(taken.empty());
  EXPECT_LT(taken.back(), TimesOf(lines, R"("method":"show_Inter_Ad")")[0]);
}

TEST_F(TankRoadTest, SoccerRunsItsTwoMinuteClockAgainstTheBot) {
  std::vector<std::string> lines = Run("soccer", 132);
  ExpectPlayedToItsEnd(lines, "Soccer");
  if (HasFatalFailure()) return;
  double start = TimesOf(lines, Scene("Soccer"))[0];
  EXPECT_NEAR(TimesOf(lines, R"("method":"show_Inter_Ad")")[0] - start, 1.2 + 120, 0.1);
  EXPECT_FALSE(TimesOf(lines, R"("clip":"Whistle")").empty());
}

}  // namespace
