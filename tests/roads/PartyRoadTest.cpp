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

// A party tournament from the intro: the menu, three games, three results screens, the
// crowning and back to the menu, as the program's trace and saved preferences show it.
class PartyRoadTest : public roads::RoadTest {
 protected:
  PartyRoadTest() : RoadTest("party") {}
  const fs::path road = fs::path(TRIO_ROADS_DIR) / "party";

  std::vector<std::string> Run(double seconds, const std::string& run) {
    fs::path trace = dir / (run + ".jsonl");
    std::vector<std::string> args = {"--scene",   "Intro",
                                     "--seconds", std::to_string(seconds),
                                     "--input",   (road / "tournament.input").string(),
                                     "--host",    (road / "tournament.host").string(),
                                     "--data",    (dir / run).string(),
                                     "--trace",   trace.string(),
                                     "--date",    "2026-12-26"};
    return Trio(args, trace);
  }
  std::string Prefs(const std::string& run) {
    std::ifstream in(dir / run / "data" / "prefs.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The game times of every event that has `part`.
  static std::vector<double> TimesOf(const std::vector<std::string>& lines, const std::string& part) {
    std::vector<double> times;
    for (const std::string& line : lines)
      if (line.find(part) != std::string::npos) times.push_back(std::stod(line.substr(line.find("\"t\":") + 4)));
    return times;
  }
};

TEST_F(PartyRoadTest, AThreeGameTournamentAddsItsPointsCrownsTheWinnerAndEndsInTheMenu) {
  // Up to the crowned results screen: the totals of three games are stored.
  std::vector<std::string> crowned = Run(165, "crowned");
  std::vector<double> menus = TimesOf(crowned, R"("ev":"scene","name":"menu")");
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_NEAR(menus[0], 3.5, 0.02);
  std::vector<double> games;
  for (const char* game : {"SampleScene", "BoxGame", "SeaBattle"}) {
    std::vector<double> at = TimesOf(crowned, Scene(game));
    ASSERT_EQ(at.size(), 1u) << game;
    games.push_back(at[0]);
  }
  std::vector<double> results = TimesOf(crowned, R"("ev":"scene","name":"TournamentScene")");
  ASSERT_EQ(results.size(), 3u);
  EXPECT_NEAR(games[0], 5.5 + 4.0, 0.05);  // the random case opens 4 s after its page
  std::vector<double> ads = TimesOf(crowned, R"("ev":"host","method":"show_Inter_Ad")");
  ASSERT_EQ(ads.size(), 3u);  // one interstitial per game
  for (int g = 0; g < 3; ++g) {
    EXPECT_NEAR(results[g] - ads[g], 3.0, 0.02) << g;  // the results 3 s after the end
    if (g > 0) {
      EXPECT_NEAR(games[g] - results[g - 1], 8.7, 0.05) << g;
    }
  }
  // Every colour is shown at its 2-second step (two humans with bots: all four).
  std::vector<double> steps = TimesOf(crowned, R"("clip":"CountPlusSound")");
  std::vector<double> sad = TimesOf(crowned, R"("clip":"LuserSound")");
  steps.insert(steps.end(), sad.begin(), sad.end());
  std::sort(steps.begin(), steps.end());
  ASSERT_EQ(steps.size(), 12u);
  for (int g = 0; g < 3; ++g)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(steps[g * 4 + c] - results[g], 0.2 + 2.0 * c, 0.02) << g << " " << c;
  std::vector<double> crowning = TimesOf(crowned, R"("clip":"WinnerSound")");
  ASSERT_EQ(crowning.size(), 1u);
  EXPECT_NEAR(crowning[0] - results[2], 8.7, 0.02);
  std::string totals = Prefs("crowned");
  EXPECT_TRUE(Has(totals, R"("TournamentLevelCount": ["int", 2])")) << totals;
  EXPECT_TRUE(Has(totals, R"("IsCups": ["int", 1])")) << totals;
  EXPECT_TRUE(Has(totals, R"("PlayerNumers": ["int", 2])")) << totals;
  EXPECT_TRUE(Has(totals, R"("GreenPlayerCount": ["int", 9])")) << totals;  // the crowned colour
  for (const char* colour : {"Red", "Blue", "Yellow"}) EXPECT_TRUE(Has(totals, std::string("\"") + colour + "PlayerCount")) << colour;
  EXPECT_FALSE(Has(totals, "NewCount")) << totals;  // each game's points are taken once
  // Each game and the tournament trace their outcome once: the winners and the points.
  std::vector<std::string> outcomes;
  for (const std::string& line : crowned)
    if (Has(line, R"("ev":"outcome")")) outcomes.push_back(line.substr(line.find(R"("game")")));
  EXPECT_EQ(outcomes, (std::vector<std::string>{
                          R"("game":"party","match":"SampleScene","winners":["Green"],"tie":false,"scores":["0","0","0","0"],"points":["0","1","3","2"]})",
                          R"("game":"party","match":"BoxGame","winners":["Green"],"tie":false,"scores":["0","0","26","-4"],"points":["2","2","3","0"]})",
                          R"("game":"party","match":"SeaBattle","winners":["Green"],"tie":false,"scores":["0","0","2","1"],"points":["1","1","3","2"]})",
                          R"("game":"tournament","winners":["Green"],"totals":["3","4","9","4"]})"}));

  // The menu button: entering the menu again ends the tournament.
  std::vector<std::string> full = Run(170, "full");
  menus = TimesOf(full, R"("ev":"scene","name":"menu")");
  ASSERT_EQ(menus.size(), 2u);
  EXPECT_GT(menus[1], crowning[0] + 2.0);
  std::string after = Prefs("full");
  for (const char* key : {"NeedBot", "PlayerNumers", "GameMode", "PlayerCount", "NewCount", "IsBigTournament",
                          "TournamentLevelCount", "IsCups"})
    EXPECT_FALSE(Has(after, key)) << key << " in " << after;
  EXPECT_TRUE(Has(after, R"("Level2name": ["text", "BoxGame"])")) << after;
}

}  // namespace
