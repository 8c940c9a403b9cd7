#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/roads/RoadTest.h"

namespace fs = std::filesystem;

namespace {

// From the start screen into the survival mode: its menu, a character made by name, the zombie
// land started with it; a later run with the same data lists that character.
class SurvivalMenuRoadTest : public roads::RoadTest {
 protected:
  SurvivalMenuRoadTest() : RoadTest("survival-menu") {}
  const fs::path road = fs::path(TRIO_ROADS_DIR) / "survival_menu";

  std::vector<std::string> Run(const std::string& script, double seconds) {
    fs::path trace = dir / (script + ".jsonl");
    std::vector<std::string> args = {"--seconds", std::to_string(seconds),
                                     "--input",   (road / (script + ".input")).string(),
                                     "--host",    (road / "menu.host").string(),
                                     "--data",    (dir / "data").string(),
                                     "--trace",   trace.string(),
                                     "--date",    "2026-12-26"};
    return Trio(args, trace);
  }
  static std::vector<std::string> Menu(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& line : lines)
      if (Has(line, R"("ev":"survmenu")")) out.push_back(line.substr(line.find(R"("page")")));
    return out;
  }
};

TEST_F(SurvivalMenuRoadTest, ACharacterMadeByNameIsPlayedInTheZombieLandAndListedLater) {
  std::vector<std::string> lines = Run("create", 17);
  ASSERT_FALSE(lines.empty());
  std::vector<std::string> scenes;
  bool spawnedHero = false;
  for (const std::string& line : lines) {
    EXPECT_FALSE(Has(line, R"("level":"error")")) << line;
    if (Has(line, R"("ev":"scene")")) {
      const size_t at = line.find(R"("name":")") + 8;
      scenes.push_back(line.substr(at, line.find('"', at) - at));
    }
    spawnedHero = spawnedHero || (Has(line, R"("ev":"survivor")") && Has(line, R"("name":"Hero")"));
  }
  EXPECT_EQ(scenes, (std::vector<std::string>{"Splash", "StartMenuUI", "mainmenu", "zombieland"}));
  // The menu made the first character itself; the typed one is made, the first deleted, and
  // the one left is chosen at once.
  EXPECT_EQ(Menu(lines), (std::vector<std::string>{
                             R"("page":"Welcome","badges":"Survivor"})",
                             R"("page":"NewCharacter","badges":"Survivor"})",
                             R"("page":"NewCharacter","badges":"Survivor,Hero"})",
                             R"("page":"LoadCharacter","badges":"Survivor,Hero"})",
                             R"("page":"EnterWorld","badges":"Hero"})",
                             R"("page":"Connecting","badges":"Hero"})",
                         }));
  EXPECT_TRUE(spawnedHero);

  lines = Run("again", 9);
  ASSERT_FALSE(lines.empty());
  for (const std::string& line : lines) EXPECT_FALSE(Has(line, R"("level":"error")")) << line;
  EXPECT_EQ(Menu(lines), (std::vector<std::string>{R"("page":"Welcome","badges":""})",
                                                   R"("page":"EnterWorld","badges":"Hero"})"}));
}

}  // namespace
