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

// The player's thumbs in a battle: the move stick walks it, the fire stick shoots, as the
// battle's trace line of every second shows.
class ArenaPlayerRoadTest : public roads::RoadTest {
 protected:
  ArenaPlayerRoadTest() : RoadTest("arena-player") {}
  const fs::path road = fs::path(TRIO_ROADS_DIR) / "arena";

  // The battle lines by whole second of a run of Dunmarsh_Arena with that input script.
  std::map<int, std::string> Run(const std::string& input, double seconds) {
    fs::path trace = dir / "trace.jsonl";
    std::vector<std::string> args = {"--scene", "Dunmarsh_Arena", "--seconds", std::to_string(seconds),
                                     "--input", (road / input).string(),
                                     "--host",  (road / "battle.host").string(),
                                     "--data",  dir.string(),
                                     "--trace", trace.string(),
                                     "--date",  "2026-12-26"};
    std::map<int, std::string> bySecond;
    for (const std::string& line : Trio(args, trace)) {
      EXPECT_EQ(line.find(R"("level":"error")"), std::string::npos) << line;
      if (line.find(R"("ev":"battle")") != std::string::npos) bySecond[static_cast<int>(Field(line, "t"))] = line;
    }
    return bySecond;
  }
  static std::string State(const std::string& line) {
    size_t at = line.find(R"("state":")");
    return at == std::string::npos ? "" : line.substr(at + 9, line.find('"', at + 9) - at - 9);
  }
};

TEST_F(ArenaPlayerRoadTest, HoldingTheMoveStickWalksThePlayerUntilTheWallStopsIt) {
  std::map<int, std::string> s = Run("walk.input", 8);
  ASSERT_GE(s.size(), 7u);
  // From the respawn point (0, -20) straight ahead, about four and a half units a second.
  for (int t = 1; t <= 5; ++t) {
    EXPECT_EQ(State(s[t]), "RUN") << t;
    EXPECT_EQ(Field(s[t], "x"), 0) << t;
    EXPECT_GT(Field(s[t + 1], "z"), Field(s[t], "z") + 3.5) << t;
  }
  // Let go, it stands just short of the middle wall (z 4.5 to 5.5).
  EXPECT_EQ(State(s[7]), "IDLE");
  EXPECT_EQ(Field(s[7], "z"), Field(s[8], "z"));
  EXPECT_GT(Field(s[7], "z"), 3.5);
  EXPECT_LT(Field(s[7], "z"), 4.5);
  EXPECT_EQ(Field(s[7], "shots"), 0);
}

TEST_F(ArenaPlayerRoadTest, HoldingTheFireStickShootsWhileItIsHeld) {
  std::map<int, std::string> s = Run("fire.input", 8);
  ASSERT_GE(s.size(), 7u);
  for (int t = 1; t <= 5; ++t) {
    EXPECT_EQ(State(s[t]), "SHOOT") << t;
    EXPECT_GT(Field(s[t + 1], "shots"), Field(s[t], "shots")) << t;
  }
  EXPECT_GT(Field(s[1], "shots"), 0);
  // Released: no more shots, and the player never left the respawn point.
  EXPECT_EQ(State(s[7]), "IDLE");
  EXPECT_EQ(Field(s[7], "shots"), Field(s[8], "shots"));
  EXPECT_EQ(Field(s[8], "x"), 0);
  EXPECT_EQ(Field(s[8], "z"), -20);
}

}  // namespace
