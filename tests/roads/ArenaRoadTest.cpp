#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/roads/RoadTest.h"

namespace fs = std::filesystem;

namespace {

// A battle started directly in its scene: the battle builds its player at the respawn point,
// the day's plan raises zombies at the graves, and they come for the player round the wall,
// as the battle's trace line of every second shows.
class ArenaRoadTest : public roads::RoadTest {
 protected:
  ArenaRoadTest() : RoadTest("arena") {}
  const fs::path road = fs::path(TRIO_ROADS_DIR) / "arena";

  std::vector<std::string> Run(const std::string& scene, double seconds, const std::string& input = "battle.input",
                               const std::vector<std::string>& extra = {}) {
    fs::path trace = dir / "trace.jsonl";
    std::vector<std::string> args = {"--scene", scene, "--seconds", std::to_string(seconds),
                                     "--input", (road / input).string(),
                                     "--host",  (road / "battle.host").string(),
                                     "--data",  dir.string(),
                                     "--trace", trace.string(),
                                     "--date",  "2026-12-26"};
    args.insert(args.end(), extra.begin(), extra.end());
    return Trio(args, trace);
  }
};

TEST_F(ArenaRoadTest, ZombiesRiseAtTheGravesAndWalkRoundTheWallToThePlayer) {
  std::vector<std::string> lines = Run("Dunmarsh_Arena", 25);
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(Has(lines.front(), R"("ev":"scene","name":"Dunmarsh_Arena")"));
  std::map<int, std::string> bySecond;
  for (const std::string& line : lines) {
    EXPECT_FALSE(Has(line, R"("level":"error")")) << line;
    if (Has(line, R"("ev":"battle")")) bySecond[static_cast<int>(Field(line, "t"))] = line;
  }
  ASSERT_GE(bySecond.size(), 24u);
  // The player stands where the map's respawn point is.
  EXPECT_EQ(Field(bySecond[1], "x"), 0);
  EXPECT_EQ(Field(bySecond[1], "z"), -20);
  // The day's first round (after the wave's 3 s) raised its group at the graves, behind the wall.
  EXPECT_EQ(Field(bySecond[2], "enemies"), 0);
  EXPECT_GE(Field(bySecond[4], "enemies"), 3);
  EXPECT_GT(Field(bySecond[4], "nearest"), 40);
  // They walk straight until the wall stops them, turn back to the way points and then come
  // round the wall's end.
  EXPECT_LT(Field(bySecond[10], "nearest"), Field(bySecond[4], "nearest") - 10);
  EXPECT_GT(Field(bySecond[13], "nearest"), Field(bySecond[10], "nearest"));
  for (int s = 15; s < 24; ++s) EXPECT_LT(Field(bySecond[s + 1], "nearest"), Field(bySecond[s], "nearest")) << s;
  EXPECT_LT(Field(bySecond[24], "nearest"), 20);
  EXPECT_TRUE(Has(lines.back(), R"("ev":"quit")"));
}

// The first line of the trace holding `part`, or empty.
std::string First(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& line : lines)
    if (line.find(part) != std::string::npos) return line;
  return "";
}

TEST_F(ArenaRoadTest, ADayWonWithTheRiflePaysItsKillsSavesAsksForTheAdAndGoesToTheHub) {
  // Keys and buttons stand for the sticks off the phone.
  std::vector<std::string> lines = Run("Dunmarsh_Arena", 60, "wonday.input", {"--platform", "linux"});
  ASSERT_FALSE(lines.empty());
  std::string lastBattle;
  double firstKill = -1;
  for (const std::string& line : lines) {
    EXPECT_FALSE(Has(line, R"("level":"error")")) << line;
    if (!Has(line, R"("ev":"battle")")) continue;
    lastBattle = line;
    if (firstKill < 0 && Field(line, "killed") > 0) firstKill = Field(line, "t");
  }
  // The plan's first day: one wave of two rounds, seven zombies from the graves.
  EXPECT_FALSE(First(lines, R"("text":"wave num:1")").empty());
  EXPECT_FALSE(First(lines, R"("text":"Round 2")").empty());
  EXPECT_GT(firstKill, 0);
  EXPECT_EQ(Field(lastBattle, "killed"), 7);
  EXPECT_EQ(Field(lastBattle, "cash"), 5000 + 7 * 50);
  EXPECT_EQ(Field(lastBattle, "playing"), 1);
  // The rifle in hand from the start fells them all before they reach the player.
  EXPECT_GT(Field(lastBattle, "shots"), 0);
  EXPECT_EQ(Field(lastBattle, "hp"), 100);
  // The win: the save, the interstitial, and 5.5 s later (no weapon unlocked on day 1) the hub.
  std::string save = First(lines, R"("text":"path)");
  std::string ad = First(lines, R"("method":"show_Inter_Ad")");
  std::string hub = First(lines, R"("ev":"scene","name":"ArenaMenuUI")");
  ASSERT_FALSE(save.empty());
  ASSERT_FALSE(ad.empty());
  ASSERT_FALSE(hub.empty());
  EXPECT_EQ(Field(save, "frame"), Field(ad, "frame"));
  EXPECT_NEAR(Field(hub, "t") - Field(ad, "t"), 5.5, 0.05);
  EXPECT_TRUE(fs::exists(dir / "Documents" / "MySavedGame.game"));
  // One outcome, as the battle is left: day 1 won, the save now holding day 2.
  std::string outcome = First(lines, R"("ev":"outcome")");
  EXPECT_TRUE(Has(outcome, R"("game":"arena","day":1,"result":"won","killed":7,"cash":5350,"saved":"MySavedGame.game","saved_day":2})"))
      << outcome;
  EXPECT_EQ(Field(outcome, "frame"), Field(hub, "frame"));
}

TEST_F(ArenaRoadTest, ADayLostEndsOnTheGameOverWithoutTheHub) {
  std::vector<std::string> lines = Run("Dunmarsh_Arena", 60, "lostday.input", {"--platform", "linux"});
  ASSERT_FALSE(lines.empty());
  std::string lastBattle;
  double shotsAt10 = -1;
  for (const std::string& line : lines) {
    EXPECT_FALSE(Has(line, R"("level":"error")")) << line;
    if (!Has(line, R"("ev":"battle")")) continue;
    lastBattle = line;
    if (static_cast<int>(Field(line, "t")) == 10) shotsAt10 = Field(line, "shots");
  }
  EXPECT_GT(shotsAt10, 0);  // the rifle fires
  EXPECT_EQ(Field(lastBattle, "hp"), 0);
  EXPECT_TRUE(Has(lastBattle, R"("state":"DEAD")")) << lastBattle;
  EXPECT_EQ(Field(lastBattle, "playing"), 2);
  // The rifle fells the first zombie to come at it, not the whole day.
  EXPECT_GE(Field(lastBattle, "killed"), 1);
  EXPECT_LT(Field(lastBattle, "killed"), 7);
  // The first death asks for an interstitial; the day is neither won nor saved.
  EXPECT_FALSE(First(lines, R"("method":"show_Inter_Ad")").empty());
  EXPECT_TRUE(First(lines, R"("name":"ArenaMenuUI")").empty());
  EXPECT_TRUE(First(lines, R"("text":"path)").empty());
}

TEST_F(ArenaRoadTest, TheEndlessDayRaisesWaveAfterWaveAtThePlacedPointsUntilThePlayerFalls) {
  // The player of the won day, against waves without end: the first wave's zombies come from
  // the graves and doors, the rifle fells some, the rest wear the player down; the next wave
  // comes two minutes after the first began, with four or fewer still standing.
  std::vector<std::string> lines = Run("Dunmarsh_Endless", 125, "wonday.input", {"--platform", "linux"});
  ASSERT_FALSE(lines.empty());
  std::string lastBattle;
  double firstEnemies = -1;
  for (const std::string& line : lines) {
    EXPECT_FALSE(Has(line, R"("level":"error")")) << line;
    if (!Has(line, R"("ev":"battle")")) continue;
    lastBattle = line;
    if (firstEnemies < 0 && Field(line, "enemies") > 0) firstEnemies = Field(line, "t");
  }
  EXPECT_TRUE(First(lines, R"("text":"wave num:)").empty()) << "no day's plan";
  EXPECT_GT(firstEnemies, 0);
  EXPECT_LT(firstEnemies, 12);  // one point every 1.9 s, some of them off for the battle
  std::string wave2 = First(lines, R"("text":"Wave 2")");
  ASSERT_FALSE(wave2.empty());
  EXPECT_GT(Field(wave2, "t"), 120);
  EXPECT_GE(Field(lastBattle, "killed"), 1);
  EXPECT_EQ(Field(lastBattle, "playing"), 2) << "the endless day ends with the player";
  EXPECT_TRUE(First(lines, R"("name":"ArenaMenuUI")").empty());
}

TEST_F(ArenaRoadTest, EveryBattleMapBuildsItsBattle) {
  for (const char* scene : {"Dunmarsh_Tutorial", "Dunmarsh_Hospital", "Dunmarsh_ParkingLot", "Dunmarsh_Village", "Dunmarsh_Endless"}) {
    std::vector<std::string> lines = Run(scene, 3);
    bool battle = false;
    for (const std::string& line : lines) {
      EXPECT_FALSE(Has(line, R"("level":"error")")) << scene << ": " << line;
      battle = battle || Has(line, R"("ev":"battle")");
    }
    EXPECT_TRUE(battle) << scene;
  }
}

}  // namespace
