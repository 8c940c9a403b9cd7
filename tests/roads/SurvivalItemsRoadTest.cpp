#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "tests/roads/SurvivalRoad.h"

namespace {

// In the zombie land a character takes the items lying ahead one by one (the stacks grow),
// crafts an axe, takes the pistol into its hands, eats a can, drops its ammunition and takes it
// back, and puts its water into the storage box, all through the HUD's screens and before the
// zombie ahead reaches it; a second run on the same data folder finds the inventory and the box
// as the first left them. An "items" line follows every F (in "after") and comes once a second.
class SurvivalItemsRoadTest : public roads::SurvivalRoad {
 protected:
  SurvivalItemsRoadTest() : SurvivalRoad("survival_items") {}

  // The "items" lines after actions by tenth of a second, and the others by second.
  struct Lines {
    std::map<int, std::string> after, bySecond;
  };
  Lines Play(double seconds, bool scripted, const std::string& name) {
    Lines lines;
    for (const std::string& line : Run({.input = scripted ? "items" : "",
                                        .host = "items",
                                        .seconds = seconds,
                                        .scene = "zombieland",
                                        .trace = name})) {
      EXPECT_FALSE(Has(line, R"("level":"error")")) << line;
      crafted = crafted || Has(line, "craft complete");
      if (!Has(line, R"("ev":"items")")) continue;
      const double t = Field(line, "t");
      if (Has(line, R"("after":)"))
        lines.after[static_cast<int>(std::lround(t * 10))] = line;
      else
        lines.bySecond[static_cast<int>(t)] = line;
    }
    return lines;
  }
  static std::string Items(const std::string& line) { return Text(line, "items"); }
  bool crafted = false;
};

TEST_F(SurvivalItemsRoadTest, PicksUpStacksCraftsEquipsEatsDropsStoresAndKeepsItAllOverARestart) {
  Lines first = Play(5.5, true, "first");
  std::map<int, std::string>& a = first.after;
  // The starter food and water (quick-use buttons 0 and 1), then two piles of wood in one stack.
  EXPECT_EQ(Items(a[18]), "QK2,QK3,QK0,|1,1,3,|-1,-1,-1,|0,1,-1,");
  EXPECT_EQ(Items(a[19]), "QK2,QK3,QK0,|1,1,5,|-1,-1,-1,|0,1,-1,");
  // The craft started from the crafting page runs while the rest is taken.
  EXPECT_TRUE(Has(a[25], R"("crafting":true)"));
  // Two cans onto the starter's, the water, and the pistol with its 12 loaded bullets.
  EXPECT_EQ(Items(a[27]), "QK2,QK3,QK0,QK1,QK4,|3,2,5,2,1,|-1,-1,-1,-1,12,|0,1,-1,-1,-1,");
  EXPECT_TRUE(Has(a[29], R"("lying":[])"));
  // The pistol, taken into the hands from its slot, went back to its holster when the first
  // shortcut took a can instead; eating from the hands used one can.
  ASSERT_TRUE(first.bySecond.count(4));
  EXPECT_EQ(Text(first.bySecond[4], "hands"), "Canned Food");
  EXPECT_EQ(Text(first.bySecond[4], "equip"), "2,-1,4,-1,-1,-1,-1,");
  EXPECT_EQ(Items(first.bySecond[4]), "QK2,QK3,QK0,QK1,QK4,QK5,QK7,|2,2,5,2,1,24,1,|-1,-1,-1,-1,12,-1,-1,|0,1,-1,-1,-1,-1,-1,");
  // The ammunition dropped whole from the use tooltip and taken back comes last; the craft turned
  // 3 wood and 2 stone into the axe.
  EXPECT_TRUE(crafted);
  EXPECT_EQ(Items(a[44]), "QK2,QK3,QK0,QK4,QK7,QK6,QK5,|2,2,2,1,1,1,24,|-1,-1,-1,12,-1,-1,-1,|0,1,-1,-1,-1,-1,-1,");
  // The box opened, the water dragged over: out of the inventory, into the box's shared text.
  const std::string last = "QK2,QK0,QK4,QK7,QK6,QK5,|2,2,1,1,1,24,|-1,-1,12,-1,-1,-1,|0,-1,-1,-1,-1,-1,";
  ASSERT_TRUE(first.bySecond.count(5));
  EXPECT_EQ(Items(first.bySecond[5]), last);
  EXPECT_EQ(Text(first.bySecond[5], "box"), "QK3,|2,|-1,|-1,");

  // The restart: the character's save (made at five seconds) brings the inventory back, the
  // box's key its content.
  Lines second = Play(3, false, "second");
  ASSERT_TRUE(second.bySecond.count(2));
  EXPECT_EQ(Items(second.bySecond[2]), last);
  EXPECT_EQ(Text(second.bySecond[2], "box"), "QK3,|2,|-1,|-1,");
}

}  // namespace
