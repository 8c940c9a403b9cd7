#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/roads/SurvivalRoad.h"

namespace {

// Supplies that act on the world, played in the zombie land: the character takes the grenades
// and the fuel can lying behind the jeep, fills the jeep from the can, throws a grenade at the
// treasure box behind the jeep and backs away from it. The car's line shows its fuel every
// second; the "throw" lines show the throw, the blast and the hit points the blast took.
class SurvivalThrowRoadTest : public roads::SurvivalRoad {
 protected:
  SurvivalThrowRoadTest() : SurvivalRoad("survival_throw") {}
};

TEST_F(SurvivalThrowRoadTest, TheCharacterFillsTheJeepFromACanAndBreaksATreasureBoxWithAGrenade) {
  std::vector<std::string> lines = Run({.input = "throw", .host = "throw", .seconds = 8, .scene = "zombieland"});
  ASSERT_FALSE(lines.empty());
  std::map<int, std::string> car, world, survivor, items;
  std::map<std::string, std::string> afterKey;  // the first items line after each key
  std::vector<std::string> thrown, exploded, damage;
  for (const std::string& line : lines) {
    EXPECT_FALSE(Has(line, R"("level":"error")")) << line;
    EXPECT_FALSE(Has(line, R"("level":"warning")")) << line;
    const int t = static_cast<int>(Field(line, "t"));
    if (Has(line, R"("ev":"car")")) car[t] = line;
    if (Has(line, R"("ev":"world")")) world[t] = line;
    if (Has(line, R"("ev":"survivor")")) survivor[t] = line;
    if (Has(line, R"("ev":"items","after":")")) afterKey.emplace(line.substr(line.find(R"("after":")") + 9, 1), line);
    else if (Has(line, R"("ev":"items")")) items[t] = line;
    if (Has(line, R"("what":"thrown")")) thrown.push_back(line);
    if (Has(line, R"("what":"exploded")")) exploded.push_back(line);
    if (Has(line, R"("what":"damage")")) damage.push_back(line);
  }
  // The two logs ahead of the spawn point are the wood lying in the world.
  EXPECT_EQ(Field(world[2], "wood"), 2) << world[2];
  // Two grenades (QK14) and the can (QK15) are taken.
  EXPECT_TRUE(Has(afterKey["F"], R"("items":"QK2,QK3,QK14,|1,1,2,|)")) << afterKey["F"];
  // The jeep holds 40 of its 100 until the can is used beside it; the can gives 30 and is gone.
  EXPECT_EQ(Field(car[3], "fuel"), 40) << car[3];
  EXPECT_TRUE(Has(items[4], R"("items":"QK2,QK3,QK14,|1,1,2,|)")) << items[4];
  EXPECT_EQ(Field(car[4], "fuel"), 70) << car[4];
  EXPECT_EQ(Field(car[8], "fuel"), 70) << car[8];

  // One grenade leaves from the character's eyes; the other stays in the hands.
  EXPECT_TRUE(Has(items[4], R"("hands":"Grenade")")) << items[4];
  ASSERT_EQ(thrown.size(), 1u);
  EXPECT_NEAR(Field(thrown[0], "t"), 5, 0.05);
  EXPECT_NEAR(Field(thrown[0], "x"), 1.4, 0.05) << thrown[0];
  EXPECT_NEAR(Field(thrown[0], "y"), 1.5, 0.05) << thrown[0];
  EXPECT_NEAR(Field(thrown[0], "z"), -4, 0.1) << thrown[0];
  // It rolls up to the box (at x 5, its near side at 4.6) and blows up after its two-second
  // fuse, breaking the box (30 hit points) and sparing the character, far off by then.
  ASSERT_EQ(exploded.size(), 1u);
  EXPECT_NEAR(Field(exploded[0], "t") - Field(thrown[0], "t"), 2, 0.05);
  EXPECT_EQ(Field(exploded[0], "owner"), Field(thrown[0], "owner"));
  EXPECT_GT(Field(exploded[0], "x"), 3.5) << exploded[0];
  EXPECT_LT(Field(exploded[0], "x"), 4.7) << exploded[0];
  EXPECT_NEAR(Field(exploded[0], "z"), -4, 0.2) << exploded[0];
  bool boxBroken = false;
  for (const std::string& line : damage) {
    EXPECT_FALSE(Has(line, "Survivor")) << line;
    boxBroken = boxBroken || Has(line, R"("name":"TreasureBox1","was":30,"hp":0)");
  }
  EXPECT_TRUE(boxBroken);
  EXPECT_LT(Field(survivor[7], "x"), -3) << survivor[7];
  EXPECT_TRUE(Has(lines.back(), R"("ev":"quit")"));
}

}  // namespace
