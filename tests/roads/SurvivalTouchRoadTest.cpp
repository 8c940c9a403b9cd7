#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/roads/SurvivalRoad.h"

namespace {

// The touch controls of the survival mode: coins walked over turn into gold, the weapon buttons
// switch their states by taps, and automatic fire shoots the zombie in the crosshair with the
// pistol in the hands. The "touch" line follows every change of the controls and of the gold.
class SurvivalTouchRoadTest : public roads::SurvivalRoad {
 protected:
  SurvivalTouchRoadTest() : SurvivalRoad("survival_touch") {}

  std::vector<std::string> Run(const std::string& script, double seconds, const std::string& scene = "") {
    std::vector<std::string> lines =
        SurvivalRoad::Run({.input = script, .host = "touch", .seconds = seconds, .scene = scene, .data = script});
    NoErrors(lines);
    return lines;
  }
  // The "touch" lines from their fields on: automatic fire, use-item mode, buttons shown, gold.
  static std::vector<std::string> Touch(const std::vector<std::string>& lines) { return Probe(lines, "touch", "auto"); }
};

TEST_F(SurvivalTouchRoadTest, CoinsWalkedOverTurnIntoGoldAndTapsSwitchTheWeaponButtons) {
  std::vector<std::string> lines = Run("coins", 16);
  ASSERT_FALSE(lines.empty());
  int coins = 0;
  for (const std::string& line : lines) {
    coins += Has(line, R"("clip":"CoinPickup")") ? 1 : 0;
  }
  EXPECT_EQ(Scenes(lines), kIntoZombieLand);
  EXPECT_EQ(coins, 3);
  std::vector<std::string> touch = Touch(lines);
  // Before the character plays, its buttons, then three coins of one or two gold each.
  ASSERT_GE(touch.size(), 5u);
  EXPECT_EQ(touch[0], R"("auto":false,"itemuse":false,"panel":"","gold":0})");
  EXPECT_EQ(touch[1], R"("auto":false,"itemuse":false,"panel":"Fire,On","gold":0})");
  int gold = 0;
  for (int i = 2; i <= 4; ++i) {
    const int now = static_cast<int>(Field(touch[i], "gold"));
    EXPECT_TRUE(now - gold == 1 || now - gold == 2) << touch[i];
    gold = now;
  }
  // The taps: automatic fire on; use an item; the axe; a grenade; fire again; automatic fire off.
  const std::string g = std::to_string(gold) + "}";
  EXPECT_EQ(std::vector<std::string>(touch.begin() + 5, touch.end()),
            (std::vector<std::string>{R"("auto":true,"itemuse":false,"panel":"Fire,Off","gold":)" + g,
                                      R"("auto":true,"itemuse":true,"panel":"Use","gold":)" + g,
                                      R"("auto":true,"itemuse":false,"panel":"Axe","gold":)" + g,
                                      R"("auto":true,"itemuse":true,"panel":"Granade","gold":)" + g,
                                      R"("auto":true,"itemuse":false,"panel":"Fire,Off","gold":)" + g,
                                      R"("auto":false,"itemuse":false,"panel":"Fire,On","gold":)" + g}));
}

TEST_F(SurvivalTouchRoadTest, AutomaticFireShootsTheZombieInTheCrosshairWithoutAPress) {
  std::vector<std::string> lines = Run("autofire", 9, "zombieland");
  ASSERT_FALSE(lines.empty());
  std::map<int, std::string> zombie;
  std::string lastHands;
  bool switched = false;
  for (const std::string& line : lines) {
    if (Has(line, R"("ev":"fight","name":"Zombie1")")) zombie[static_cast<int>(Field(line, "t"))] = line;
    switched = switched || (Has(line, R"("ev":"touch")") && Has(line, R"("auto":true)"));
    if (Has(line, R"("ev":"hands","item":"QK4")")) lastHands = line;
  }
  EXPECT_TRUE(switched);
  // Whole while it walks up from beyond the items, shot down once it stands in the crosshair.
  ASSERT_TRUE(zombie.count(4) && zombie.count(8));
  EXPECT_EQ(Field(zombie[4], "hp"), 60) << zombie[4];
  EXPECT_TRUE(Has(zombie[8], R"("hp":0,"alive":false)")) << zombie[8];
  // The pistol's loaded bullets went into it: each shot uses one up.
  const double ammo = Field(lastHands, "ammo");
  EXPECT_GE(ammo, 6) << lastHands;
  EXPECT_LE(ammo, 10) << lastHands;
}

}  // namespace
