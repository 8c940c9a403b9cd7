#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/roads/RoadTest.h"

namespace fs = std::filesystem;

namespace {

// A survival world started directly: it hosts its own solo game, the player's connection asks
// for the chosen character, the server builds it on a spawn point, and the character's motor
// walks it on the ground and jumps under the scripted input, as its trace line of every second
// shows.
class SurvivalRoadTest : public roads::RoadTest {
 protected:
  SurvivalRoadTest() : RoadTest("survival") {}
  const fs::path road = fs::path(TRIO_ROADS_DIR) / "survival";

  std::vector<std::string> Run(const std::string& scene, double seconds) {
    fs::path trace = dir / "trace.jsonl";
    std::vector<std::string> args = {"--scene", scene, "--seconds", std::to_string(seconds),
                                     "--input", (road / "walk.input").string(),
                                     "--host",  (road / "walk.host").string(),
                                     "--data",  (dir / "data").string(),
                                     "--trace", trace.string(),
                                     "--date",  "2026-12-26"};
    return Trio(args, trace);
  }
  static double Field(const std::string& line, const std::string& key) { return RoadTest::Field(line, key, -1000); }
};

TEST_F(SurvivalRoadTest, TheChosenCharacterSpawnsOnASpawnPointAndWalksAndJumpsOnTheGround) {
  std::vector<std::string> lines = Run("zombieland", 9);
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(Has(lines.front(), R"("ev":"scene","name":"zombieland")"));
  bool hosted = false, spawned = false;
  std::map<int, std::string> bySecond;
  for (const std::string& line : lines) {
    EXPECT_FALSE(Has(line, R"("level":"error")")) << line;
    hosted = hosted || Has(line, "Single Player Game");
    spawned = spawned || Has(line, "Spawn player ");
    if (Has(line, R"("ev":"survivor")")) bySecond[static_cast<int>(Field(line, "t"))] = line;
  }
  EXPECT_TRUE(hosted);
  EXPECT_TRUE(spawned);
  ASSERT_GE(bySecond.size(), 7u);
  // A fresh install plays the character made for it, standing on one of the spawn points.
  EXPECT_TRUE(Has(bySecond[2], R"("name":"Survivor")"));
  const double x0 = Field(bySecond[2], "x"), z0 = Field(bySecond[2], "z");
  const bool onSpawner = (x0 == 0 && z0 == 0) || (x0 == 12 && z0 == -6) || (x0 == -12 && z0 == -6);
  EXPECT_TRUE(onSpawner) << bySecond[2];
  EXPECT_TRUE(Has(bySecond[2], R"("grounded":true)"));
  EXPECT_NEAR(Field(bySecond[2], "y"), 0, 0.05);
  // Walking forward at the preset's speed times the motor's limit, on the ground.
  for (int s = 4; s <= 6; ++s) {
    EXPECT_NEAR(Field(bySecond[s], "z") - Field(bySecond[s - 1], "z"), 3.5, 0.2) << bySecond[s];
    EXPECT_NEAR(Field(bySecond[s], "x"), x0, 0.01);
    EXPECT_TRUE(Has(bySecond[s], R"("grounded":true)"));
  }
  // Half a second after the jump it is in the air; a second later it has landed where it stopped.
  EXPECT_TRUE(Has(bySecond[7], R"("grounded":false)")) << bySecond[7];
  EXPECT_GT(Field(bySecond[7], "y"), 0.3);
  EXPECT_TRUE(Has(bySecond[8], R"("grounded":true)")) << bySecond[8];
  EXPECT_NEAR(Field(bySecond[8], "y"), 0, 0.05);
  EXPECT_NEAR(Field(bySecond[8], "z"), Field(bySecond[6], "z"), 0.1);
  EXPECT_TRUE(Has(lines.back(), R"("ev":"quit")"));
}

}  // namespace
