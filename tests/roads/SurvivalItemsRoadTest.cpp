#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/roads/RoadTest.h"

namespace fs = std::filesystem;

namespace {

// In the zombie land a character takes the items lying ahead one by one (the stacks grow), crafts
// an axe, takes the pistol into its hands, eats a can, drops its wood and takes it back, and puts
// its water into the storage box; a second run on the same data folder finds the inventory and
// the box as the first left them. Every second an "items" line shows the inventory's texts.
class SurvivalItemsRoadTest : public roads::RoadTest {
 protected:
  SurvivalItemsRoadTest() : RoadTest("survival_items") {}
  const fs::path road = fs::path(TRIO_ROADS_DIR) / "survival_items";

  // The "items" line of every second of a run.
  std::map<int, std::string> Run(double seconds, bool scripted, const std::string& name) {
    fs::path trace = dir / (name + ".jsonl");
    std::vector<std::string> args = {"--scene", "zombieland", "--seconds", std::to_string(seconds),
                                     "--host",  (road / "items.host").string(),
                                     "--data",  (dir / "data").string(),
                                     "--trace", trace.string(),
                                     "--date",  "2026-12-26"};
    if (scripted) args.insert(args.end(), {"--input", (road / "items.input").string()});
    std::map<int, std::string> bySecond;
    for (const std::string& line : Trio(args, trace)) {
      EXPECT_FALSE(Has(line, R"("level":"error")")) << line;
      logs.push_back(line);
      if (Has(line, R"("ev":"items")")) bySecond[static_cast<int>(Field(line, "t"))] = line;
    }
    return bySecond;
  }
  static std::string Items(const std::string& line) { return Text(line, "items"); }
  static std::string Text(const std::string& line, const std::string& key) {
    size_t at = line.find("\"" + key + "\":\"");
    if (at == std::string::npos) return "?";
    at += key.size() + 4;
    return line.substr(at, line.find('"', at) - at);
  }
  std::vector<std::string> logs;
};

TEST_F(SurvivalItemsRoadTest, PicksUpStacksCraftsEquipsEatsDropsStoresAndKeepsItAllOverARestart) {
  std::map<int, std::string> first = Run(17, true, "first");
  ASSERT_GE(first.size(), 15u);
  // The starter food and water (quick-use buttons 0 and 1), then wood: two piles, one stack.
  EXPECT_EQ(Items(first[2]), "QK2,QK3,QK0,|1,1,5,|-1,-1,-1,|0,1,-1,");
  // The stone, two more cans onto the starter's and the water bottle.
  EXPECT_EQ(Items(first[3]), "QK2,QK3,QK0,QK1,|3,2,5,2,|-1,-1,-1,-1,|0,1,-1,-1,");
  // The pistol brings its 12 loaded bullets; the ammunition and the meat follow.
  EXPECT_EQ(Items(first[5]), "QK2,QK3,QK0,QK1,QK4,QK5,QK7,|3,2,5,2,1,24,1,|-1,-1,-1,-1,12,-1,-1,|0,1,-1,-1,-1,-1,-1,");
  EXPECT_TRUE(Has(first[5], R"("lying":[])"));
  EXPECT_TRUE(Has(first[5], R"("crafting":true)"));
  // Two seconds later 3 wood and 2 stone are an axe; the pistol is in the hands, out of its holster.
  EXPECT_EQ(Items(first[7]), "QK2,QK3,QK0,QK4,QK5,QK7,QK6,|3,2,2,1,24,1,1,|-1,-1,-1,12,-1,-1,-1,|0,1,-1,-1,-1,-1,-1,");
  EXPECT_EQ(Text(first[7], "hands"), "Pistol");
  EXPECT_EQ(Text(first[7], "equip"), "4,-1,-1,-1,2,-1,-1,");
  // A can is eaten from the hands; the pistol shows in its holster again.
  EXPECT_EQ(Text(first[8], "hands"), "Canned Food");
  EXPECT_TRUE(Has(Items(first[8]), "|2,2,2,1,24,1,1,|"));
  EXPECT_EQ(Text(first[8], "equip"), "2,-1,4,-1,-1,-1,-1,");
  // All the wood asked for, more than the stack: the 2 held lie on the ground, and come back.
  EXPECT_EQ(Items(first[9]), "QK2,QK3,QK4,QK5,QK7,QK6,|2,2,1,24,1,1,|-1,-1,12,-1,-1,-1,|0,1,-1,-1,-1,-1,");
  EXPECT_TRUE(Has(first[9], R"("lying":["Wood x 2"])"));
  EXPECT_TRUE(Has(Items(first[10]), "QK0,|2,2,1,24,1,1,2,|"));
  // The water goes into the storage box: out of the inventory, into the box's shared text.
  // The character is saved every 5 s: the last save falls after the trade.
  const std::string last = Items(first[16]);
  EXPECT_EQ(last, "QK2,QK4,QK5,QK7,QK6,QK0,|2,1,24,1,1,2,|-1,12,-1,-1,-1,-1,|0,-1,-1,-1,-1,-1,");
  EXPECT_EQ(Text(first[16], "box"), "QK3,|2,|-1,|-1,");
  bool crafted = false;
  for (const std::string& line : logs) crafted = crafted || Has(line, "craft complete");
  EXPECT_TRUE(crafted);

  // The restart: the character's save brings the inventory back, the box's key its content.
  std::map<int, std::string> second = Run(3, false, "second");
  ASSERT_TRUE(second.count(2));
  EXPECT_EQ(Items(second[2]), last);
  EXPECT_EQ(Text(second[2], "box"), "QK3,|2,|-1,|-1,");
}

}  // namespace
