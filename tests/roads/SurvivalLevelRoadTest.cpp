#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/roads/SurvivalRoad.h"

namespace {

// The level modes played from the start screen: a survival level outlived, its win page and the
// next level unlocked and played; a kill level lost twice, the one revive paid with a video.
class SurvivalLevelRoadTest : public roads::SurvivalRoad {
 protected:
  SurvivalLevelRoadTest() : SurvivalRoad("survival_level") {}

  std::vector<std::string> Run(const std::string& script, const std::string& host, double seconds) {
    return SurvivalRoad::Run({.input = script, .host = host, .seconds = seconds});
  }
  // Each part in a later line than the one before; the index of the line that had the last.
  static size_t InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& parts) {
    size_t at = 0;
    for (const std::string& part : parts) {
      while (at < lines.size() && !Has(lines[at], part)) ++at;
      EXPECT_LT(at, lines.size()) << "missing, in order: " << part;
      if (at == lines.size()) return at;
      ++at;
    }
    return at - 1;
  }
  static size_t Count(const std::vector<std::string>& lines, const std::string& part) {
    size_t n = 0;
    for (const std::string& line : lines) n += Has(line, part);
    return n;
  }
};

TEST_F(SurvivalLevelRoadTest, ASurvivalLevelOutlivedUnlocksTheNextOne) {
  std::vector<std::string> lines = Run("win", "level", 33);
  ASSERT_FALSE(lines.empty());
  NoErrors(lines);
  InOrder(lines, {
                     Scene("mainmenu"),
                     R"("ev":"survmenu","page":"SelectMode")",
                     R"("ev":"level","mode":1,"level":1,"goal":8,)",  // the mode chosen
                     R"("ev":"level","mode":1,"level":1,"goal":8,"kills":0,"left":8,)",  // its first level
                     Scene("zombieland"),
                     R"("ev":"survivor","name":"Hero")",
                     R"("left":4,"won":false)",
                     R"("left":1,"won":false)",
                     R"("method":"show_Inter_Ad")",  // asked for as the win page opens
                     R"("won":true,"levels":"1,2")",
                     Scene("mainmenu"),
                     // The mode's level list is open again; its second button starts level 2.
                     R"("ev":"level","mode":1,"level":2,"goal":20,"kills":0,"left":20,"won":false,"levels":"1,2")",
                     Scene("zombieland"),
                     R"("level":2,"goal":20,"kills":0,"left":19,)",
                 });
  EXPECT_EQ(Count(lines, R"("method":"show_Inter_Ad")"), 1u);
  EXPECT_EQ(Count(lines, R"("won":true)"), 1u);
  // The won level is the run's one outcome (level 2 is still being played at the end).
  EXPECT_EQ(Count(lines, R"("ev":"outcome")"), 1u);
  InOrder(lines, {R"("ev":"outcome","game":"survival","mode":1,"level":1,"result":"won","kills":0,"saved_level0":1,"saved_level1":2})",
                  Scene("mainmenu")});
}

TEST_F(SurvivalLevelRoadTest, TheOneReviveIsPaidByAVideoAndTheSecondDeathOnlyLeaves) {
  std::vector<std::string> lines = Run("death", "death", 45);
  ASSERT_FALSE(lines.empty());
  NoErrors(lines);
  const size_t revived = InOrder(lines, {
                                            R"("ev":"level","mode":0,"level":1,"goal":2,)",
                                            Scene("zombieland"),
                                            R"("method":"show_Inter_Ad")",
                                            R"("offer":"revive","revives":0)",
                                            R"("method":"show_Inter_Video_Ad","args":[10])",
                                            // Not spent before the host's answer: offered again.
                                            R"("offer":"revive","revives":0)",
                                            R"("method":"GetVideoCallback","arg":"true")",
                                            R"("offer":"","revives":-1)",
                                        });
  InOrder(std::vector<std::string>(lines.begin() + static_cast<long>(revived), lines.end()),
          {
              R"("offer":"back","revives":-1)",  // the second death
              R"("hp":0,)",
              Scene("mainmenu"),
              R"("offer":"","revives":0)",
          });
  // The character lives again, its life values whole, until the zombies win again.
  size_t alive = revived;
  while (alive < lines.size() && !Has(lines[alive], R"("ev":"survivor")")) ++alive;
  ASSERT_LT(alive, lines.size());
  EXPECT_GT(Field(lines[alive], "hp"), 50) << lines[alive];
  EXPECT_EQ(Field(lines[alive], "food"), 100) << lines[alive];
  EXPECT_EQ(Count(lines, R"("method":"show_Inter_Ad")"), 1u);
  EXPECT_EQ(Count(lines, R"("method":"show_Inter_Video_Ad")"), 1u);
  // The revive carried the level on; leaving from the second death loses it.
  EXPECT_EQ(Count(lines, R"("ev":"outcome")"), 1u);
  InOrder(lines, {Scene("mainmenu"), R"("ev":"outcome","game":"survival","mode":0,"level":1,"result":"lost",)"});
}

}  // namespace
