#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/roads/SurvivalRoad.h"

namespace {

// From the start screen into the survival mode: its menu, a character made by name, the zombie
// land started with it; a later run with the same data lists that character.
class SurvivalMenuRoadTest : public roads::SurvivalRoad {
 protected:
  SurvivalMenuRoadTest() : SurvivalRoad("survival_menu") {}

  std::vector<std::string> Run(const std::string& script, double seconds) {
    return SurvivalRoad::Run({.input = script, .host = "menu", .seconds = seconds});
  }
  static std::vector<std::string> Menu(const std::vector<std::string>& lines) { return Probe(lines, "survmenu", "page"); }
};

TEST_F(SurvivalMenuRoadTest, ACharacterMadeByNameIsPlayedInTheZombieLandAndListedLater) {
  std::vector<std::string> lines = Run("create", 17);
  ASSERT_FALSE(lines.empty());
  bool spawnedHero = false;
  for (const std::string& line : lines) {
    EXPECT_FALSE(Has(line, R"("level":"error")")) << line;
    spawnedHero = spawnedHero || (Has(line, R"("ev":"survivor")") && Has(line, R"("name":"Hero")"));
  }
  EXPECT_EQ(Scenes(lines), kIntoZombieLand);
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
  NoErrors(lines);
  EXPECT_EQ(Menu(lines), (std::vector<std::string>{R"("page":"Welcome","badges":""})",
                                                   R"("page":"EnterWorld","badges":"Hero"})"}));
}

}  // namespace
