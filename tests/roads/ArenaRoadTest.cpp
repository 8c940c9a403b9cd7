#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Runner.h"

namespace fs = std::filesystem;

namespace {

// A battle started directly in its scene: the battle builds its player at the respawn point,
// the day's plan raises zombies at the graves, and they come for the player round the wall,
// as the battle's trace line of every second shows.
class ArenaRoadTest : public ::testing::Test {
 protected:
  fs::path dir;
  const fs::path road = fs::path(TRIO_ROADS_DIR) / "arena";

  void SetUp() override {
    // The process id keeps runs of the same road in other checkouts out of this folder.
    dir = fs::temp_directory_path() / ("trio-road-arena-" + std::to_string(getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  std::vector<std::string> Run(const std::string& scene, double seconds) {
    fs::path trace = dir / "trace.jsonl";
    std::vector<std::string> args = {"--scene", scene, "--seconds", std::to_string(seconds),
                                     "--input", (road / "battle.input").string(),
                                     "--host",  (road / "battle.host").string(),
                                     "--data",  (dir / "data").string(),
                                     "--trace", trace.string(),
                                     "--date",  "2026-12-26"};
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
  static double Field(const std::string& line, const std::string& key) {
    size_t at = line.find("\"" + key + "\":");
    return at == std::string::npos ? -1 : std::stod(line.substr(at + key.size() + 3));
  }
  static bool Has(const std::string& line, const std::string& part) { return line.find(part) != std::string::npos; }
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

TEST_F(ArenaRoadTest, EveryBattleMapBuildsItsBattle) {
  for (const char* scene : {"Dunmarsh_Tutorial", "Dunmarsh_Hospital", "Dunmarsh_ParkingLot", "Dunmarsh_Village"}) {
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
