#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "tests/roads/RoadTest.h"

namespace fs = std::filesystem;

namespace {

// Tournaments of the party arena games from the menu: two humans, bots in the other seats, each
// game played to its end, its points taken colour by colour on the results screen.
class ArenaGamesRoadTest : public roads::RoadTest {
 protected:
  ArenaGamesRoadTest() : RoadTest("arena-games") {}
  const fs::path road = fs::path(TRIO_ROADS_DIR) / "arena_games";

  std::vector<std::string> Run(const std::string& script, double seconds) {
    fs::path trace = dir / (script + ".jsonl");
    std::vector<std::string> args = {"--scene",   "menu",
                                     "--seconds", std::to_string(seconds),
                                     "--input",   (road / (script + ".input")).string(),
                                     "--host",    (road / (script + ".host")).string(),
                                     "--data",    (dir / script).string(),
                                     "--trace",   trace.string(),
                                     "--date",    "2026-12-26"};
    return Trio(args, trace);
  }
  std::string Prefs(const std::string& script) {
    std::ifstream in(dir / script / "data" / "prefs.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static std::vector<double> TimesOf(const std::vector<std::string>& lines, const std::string& part) {
    std::vector<double> times;
    for (const std::string& line : lines)
      if (line.find(part) != std::string::npos) times.push_back(std::stod(line.substr(line.find("\"t\":") + 4)));
    return times;
  }

  // Each game in `games` is loaded in turn, ends with one interstitial request and hands over
  // to the results screen 3 s later, which takes all four colours' points.
  void ExpectTournament(const std::vector<std::string>& trace, const std::vector<std::string>& games,
                        const std::string& script) {
    std::vector<double> ads = TimesOf(trace, R"("ev":"host","method":"show_Inter_Ad")");
    std::vector<double> results = TimesOf(trace, Scene("TournamentScene"));
    ASSERT_EQ(ads.size(), games.size());
    ASSERT_EQ(results.size(), games.size());
    std::vector<double> steps = TimesOf(trace, R"("clip":"CountPlusSound")");
    std::vector<double> sad = TimesOf(trace, R"("clip":"LuserSound")");
    steps.insert(steps.end(), sad.begin(), sad.end());
    std::sort(steps.begin(), steps.end());
    ASSERT_EQ(steps.size(), 4 * games.size());  // every colour's points key, every game
    double previous = 0;
    for (size_t g = 0; g < games.size(); ++g) {
      std::vector<double> loads = TimesOf(trace, Scene(games[g]));
      auto load = std::find_if(loads.begin(), loads.end(), [&](double t) { return t > previous; });
      ASSERT_NE(load, loads.end()) << games[g];
      EXPECT_LT(*load, ads[g]) << games[g];
      EXPECT_NEAR(results[g] - ads[g], 3.0, 0.02) << games[g];
      previous = results[g];
    }
    std::string totals = Prefs(script);
    for (const char* colour : {"Red", "Blue", "Green", "Yellow"})
      EXPECT_NE(totals.find(std::string("\"") + colour + "PlayerCount"), std::string::npos) << colour << totals;
    EXPECT_NE(totals.find(R"("TournamentLevelCount": ["int", )" + std::to_string(games.size() - 1) + "]"),
              std::string::npos)
        << totals;
    EXPECT_EQ(totals.find("NewCount"), std::string::npos) << totals;
  }
};

TEST_F(ArenaGamesRoadTest, ChickensMoneyTheMysteryBoxPaintAndHazardsPlayedToTheirEndsInAFiveGameTournament) {
  std::vector<std::string> trace = Run("five", 360);
  ExpectTournament(trace, {"ChikkenGame", "BankGame", "BoxGame", "ColorDash", "BomberGame"}, "five");
  // The bank game runs its whole 85 s clock; the box game its 40 s (both from the start at 1.2 s).
  std::vector<double> bank = TimesOf(trace, Scene("BankGame"));
  std::vector<double> ads = TimesOf(trace, R"("ev":"host","method":"show_Inter_Ad")");
  ASSERT_EQ(bank.size(), 1u);
  EXPECT_NEAR(ads[1] - bank[0], 86.2, 0.1);
  std::vector<double> box = TimesOf(trace, Scene("BoxGame"));
  ASSERT_EQ(box.size(), 1u);
  EXPECT_NEAR(ads[2] - box[0], 41.2, 0.1);
  std::vector<double> paint = TimesOf(trace, Scene("ColorDash"));
  ASSERT_EQ(paint.size(), 1u);
  EXPECT_NEAR(ads[3] - paint[0], 61.2, 0.1);
  // Cars crossed the yard and honked; money and chickens were delivered.
  EXPECT_FALSE(TimesOf(trace, R"("clip":"ChikkenSound")").empty());
  EXPECT_FALSE(TimesOf(trace, R"("clip":"BankSound")").empty());
  EXPECT_FALSE(TimesOf(trace, R"("clip":"CoinSound")").empty());
  EXPECT_FALSE(TimesOf(trace, R"("clip":"GetColor")").empty());  // painted tiles banked
  EXPECT_FALSE(TimesOf(trace, R"("clip":"ExplosionSound")").empty());
}

TEST_F(ArenaGamesRoadTest, TheBallDefenceAndTheInfectionPlayedToTheirLastPlayerInAFiveGameTournament) {
  std::vector<std::string> trace = Run("bumper", 300);
  ExpectTournament(trace, {"Bumpercar", "BomberGame", "Ghost", "Bumpercar", "Ghost"}, "bumper");
  // Balls came in, bounced off paddles and went into goals until one paddle was left.
  EXPECT_FALSE(TimesOf(trace, R"("clip":"PaddleHit")").empty());
  EXPECT_GE(TimesOf(trace, R"("clip":"GoalSound)").size(), 15u);
  // Every infection brings a new ghost, laughing.
  EXPECT_GE(TimesOf(trace, R"("clip":"GhostLaugh")").size(), 2u * 3u);
}

}  // namespace
