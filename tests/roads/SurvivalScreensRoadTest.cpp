#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/roads/SurvivalRoad.h"

namespace {

// From the start screen into the zombie land with the character the survival menu made; there the
// player works the HUD's screens with the pointer: everything lying ahead taken, the inventory
// opened and the pistol dragged onto a shortcut whose key takes it into the hands for a shot, the
// axe crafted from the crafting page, 10 of 24 bullets moved into the storage box by a drag and a
// typed amount, and the score board opened. A "screen" line follows each change of the screens.
class SurvivalScreensRoadTest : public roads::SurvivalRoad {
 protected:
  SurvivalScreensRoadTest() : SurvivalRoad("survival_screens") {}

  std::vector<std::string> Run() {
    return SurvivalRoad::Run({.input = "screens", .host = "screens", .seconds = 18, .more = {"--seed", "5"}});
  }
  // The first line of the event holding the part at or after time t, or empty.
  static std::string First(const std::vector<std::string>& lines, const std::string& ev, const std::string& part,
                           double t = 0) {
    for (const std::string& line : lines)
      if (Has(line, R"("ev":")" + ev + "\"") && Has(line, part) && Field(line, "t") >= t) return line;
    return std::string();
  }
};

TEST_F(SurvivalScreensRoadTest, TheInventoryCraftingTradeAndScoreScreensWorkByPointerInTheZombieLand) {
  const std::vector<std::string> lines = Run();
  ASSERT_FALSE(lines.empty());
  std::vector<std::string> scenes;
  for (const std::string& line : lines) {
    EXPECT_FALSE(Has(line, R"("level":"error")")) << line;
    // Every click and drag lands on what it aims at.
    EXPECT_FALSE(Has(line, R"("level":"warning","text":"click)")) << line;
    if (Has(line, R"("ev":"scene")")) scenes.push_back(Text(line, "name"));
  }
  EXPECT_EQ(scenes, (std::vector<std::string>{"Splash", "StartMenuUI", "mainmenu", "zombieland"}));

  // The pistol dragged from the open inventory onto the third shortcut, which binds it (its
  // shortcut 2); the key 3 takes it into the hands out of its holster and Fire1 spends a bullet.
  EXPECT_NE(First(lines, "screen", R"("pages":["Inventory"],"drag":"Pistol")"), "");
  const std::string shot = First(lines, "items", R"("hands":"Pistol")");
  ASSERT_NE(shot, "");
  EXPECT_EQ(Text(shot, "items"),
            "QK2,QK3,QK0,QK1,QK4,QK5,QK7,|3,2,5,2,1,24,1,|-1,-1,-1,-1,11,-1,-1,|0,1,-1,-1,2,-1,-1,");
  EXPECT_EQ(Text(shot, "equip"), "4,-1,-1,-1,2,-1,-1,");

  // The crafting page, reached from the inventory's button, crafts the axe (wood 3, stone 2).
  EXPECT_NE(First(lines, "screen", R"("pages":["Craft"])"), "");
  EXPECT_NE(First(lines, "log", "craft complete"), "");

  // The box's page: the bullets dragged over ask for an amount, offering all 24; 10 typed over it
  // move 10 into the box.
  EXPECT_NE(First(lines, "screen", R"("pages":["InventoryTrade"],"drag":"Pistol Ammo")"), "");
  EXPECT_NE(First(lines, "screen", R"("prompt":"24")"), "");
  EXPECT_NE(First(lines, "screen", R"("prompt":"10")"), "");
  EXPECT_NE(First(lines, "log", "Trade Pistol Ammo to 10"), "");
  EXPECT_NE(First(lines, "screen", R"("pages":["InventoryTrade"],"drag":"","prompt":"","stock":"QK5,|10,|-1,|-1,")"), "");

  // The score board lists the one player, without a team header.
  EXPECT_NE(First(lines, "screen", R"("pages":["Scoreboard"],"drag":"","prompt":"","stock":"","rows":["Survivor 0 0"])"), "");

  // At the end: the axe in place of the ingredients, 14 bullets kept, the box holding 10.
  const std::string last = First(lines, "items", R"("items")", 17.5);
  ASSERT_NE(last, "");
  EXPECT_EQ(Text(last, "items"), "QK2,QK3,QK0,QK4,QK5,QK7,QK6,|3,2,2,1,14,1,1,|-1,-1,-1,11,-1,-1,-1,|0,1,-1,2,-1,-1,-1,");
  EXPECT_EQ(Text(last, "box"), "QK5,|10,|-1,|-1,");
}

}  // namespace
