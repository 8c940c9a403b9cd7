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

  std::vector<std::string> Run(const std::string& script, double seconds, const std::string& date = "2026-12-26",
                               const std::string& host = "menu") {
    return SurvivalRoad::Run({.input = script, .host = host, .seconds = seconds, .trace = script + date,
                              .more = {"--date", date}});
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

// The daily gift on its page of the survival menu: one gift a day, taken by its cell's button,
// paid in gold; on the next day the ladder climbs to the second cell.
TEST_F(SurvivalMenuRoadTest, TheDailyGiftIsTakenOnceADayAndClimbsTheNextDay) {
  std::vector<std::string> lines = Run("gift", 11);
  NoErrors(lines);
  // Day one offered and taken; nothing more today.
  EXPECT_EQ(Probe(lines, "gifts", "cells"),
            (std::vector<std::string>{R"("cells":"10000","gold":0})", R"("cells":"20000","gold":10})"}));
  EXPECT_EQ(Menu(lines).back(), R"("page":"Welcome","badges":"Survivor"})");

  // The same day again: nothing to take.
  lines = Run("gift", 11);
  EXPECT_EQ(Probe(lines, "gifts", "cells"), (std::vector<std::string>{R"("cells":"20000","gold":10})"}));
  // The next day: the second gift.
  lines = Run("gift2", 10, "2026-12-27");
  NoErrors(lines);
  EXPECT_EQ(Probe(lines, "gifts", "cells"),
            (std::vector<std::string>{R"("cells":"21000","gold":10})", R"("cells":"22000","gold":30})"}));
}

// The room list of the online games page shows the matches the matchmaker answers; a row chosen
// selects its match. The game then starts through the connecting panel.
TEST_F(SurvivalMenuRoadTest, TheRoomListShowsTheMatchesAndARowChosenSelectsItsMatch) {
  std::vector<std::string> lines = Run("rooms", 13, "2026-12-26", "rooms");
  for (const std::string& line : lines) EXPECT_FALSE(Has(line, R"("level":"warning")")) << line;
  NoErrors(lines);
  EXPECT_EQ(Probe(lines, "rooms", "rows"),
            (std::vector<std::string>{R"("rows":[],"selected":""})",
                                      R"("rows":["North camp 1/4","Cellar 2/4 is Private"],"selected":""})",
                                      R"("rows":["North camp 1/4","Cellar 2/4 is Private"],"selected":"Cellar"})"}));
  const std::vector<std::string> pages = Menu(lines);
  ASSERT_GE(pages.size(), 3u);
  EXPECT_EQ(pages[1], R"("page":"FindGame","badges":"Survivor"})");
  EXPECT_EQ(pages[2], R"("page":"EnterWorld","badges":"Survivor"})");
  EXPECT_EQ(pages.back(), R"("page":"Connecting","badges":"Survivor"})");
  EXPECT_EQ(Probe(lines, "connecting", "text"), (std::vector<std::string>{R"("text":"加载中","preloading":true})"}));
  EXPECT_EQ(Scenes(lines), kIntoZombieLand);
}

}  // namespace
