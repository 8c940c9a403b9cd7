#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/roads/SurvivalRoad.h"

namespace {

// Into the survival mode with no gold: videos pay for a gun and a skin, bought and chosen in the
// menu's shops; the character started in the zombie land is given the gun and has the skin's
// values; a later run with the same data shows both owned and in use and the gold left.
class SurvivalShopRoadTest : public roads::SurvivalRoad {
 protected:
  SurvivalShopRoadTest() : SurvivalRoad("survival_shop") {}

  std::vector<std::string> Run(const std::string& script, double seconds) {
    return SurvivalRoad::Run({.input = script, .host = "shop", .seconds = seconds});
  }
  static std::vector<std::string> Shop(const std::vector<std::string>& lines) { return Probe(lines, "shop", "page"); }
};

TEST_F(SurvivalShopRoadTest, VideoGoldBuysAGunAndASkinThatTheCharacterPlaysWithAndThatAreKept) {
  std::vector<std::string> lines = Run("buy", 24);
  ASSERT_FALSE(lines.empty());
  int videos = 0;
  std::vector<std::string> items;
  std::string survivor;
  bool inWorld = false;
  for (const std::string& line : lines) {
    EXPECT_FALSE(Has(line, R"("level":"error")")) << line;
    if (Has(line, R"("ev":"scene")")) inWorld = Text(line, "name") == "zombieland";
    videos += Has(line, R"("method":"show_Inter_Video_Ad","args":[9])");
    if (inWorld && Has(line, R"("ev":"items")")) items.push_back(line);
    if (inWorld && Has(line, R"("ev":"survivor")")) survivor = line;
  }
  EXPECT_EQ(Scenes(lines), kIntoZombieLand);
  // The gun shop's buy, the menu's video button, the skin shop's buy and the button again.
  EXPECT_EQ(videos, 4);
  EXPECT_EQ(
      Shop(lines),
      (std::vector<std::string>{
          R"("page":"","gold":0,"guns":"","skins":"","gun":"","skin":"","shown":"","inuse":false})",
          R"("page":"guns","gold":0,"guns":"","skins":"","gun":"","skin":"","shown":"冲锋枪","inuse":false})",
          R"("page":"guns","gold":0,"guns":"","skins":"","gun":"","skin":"","shown":"手枪","inuse":false})",
          R"("page":"guns","gold":100,"guns":"","skins":"","gun":"","skin":"","shown":"手枪","inuse":false})",
          R"("page":"guns","gold":0,"guns":"手枪","skins":"","gun":"手枪","skin":"","shown":"手枪","inuse":true})",
          R"("page":"","gold":0,"guns":"手枪","skins":"","gun":"手枪","skin":"","shown":"","inuse":false})",
          // The first opening owns and chooses the free skin.
          R"("page":"skins","gold":0,"guns":"手枪","skins":"幸存者","gun":"手枪","skin":"幸存者","shown":"幸存者","inuse":true})",
          R"("page":"skins","gold":0,"guns":"手枪","skins":"幸存者","gun":"手枪","skin":"幸存者","shown":"医生","inuse":false})",
          R"("page":"skins","gold":100,"guns":"手枪","skins":"幸存者","gun":"手枪","skin":"幸存者","shown":"医生","inuse":false})",
          R"("page":"skins","gold":200,"guns":"手枪","skins":"幸存者","gun":"手枪","skin":"幸存者","shown":"医生","inuse":false})",
          R"("page":"skins","gold":0,"guns":"手枪","skins":"幸存者,医生","gun":"手枪","skin":"医生","shown":"医生","inuse":true})",
          R"("page":"","gold":0,"guns":"手枪","skins":"幸存者,医生","gun":"手枪","skin":"医生","shown":"","inuse":false})",
          R"("page":"","gold":100,"guns":"手枪","skins":"幸存者,医生","gun":"手枪","skin":"医生","shown":"","inuse":false})",
      }));
  // The pistol (catalogue item 4) comes a second after the character, beside the starter items.
  ASSERT_GE(items.size(), 2u);
  EXPECT_FALSE(Has(items.front(), "QK4,")) << items.front();
  EXPECT_TRUE(Has(items.back(), R"("items":"QK2,QK3,QK4,|1,1,1,)")) << items.back();
  // The medic's life and speed; its damage of 3 would be a bonus below nothing, so none.
  EXPECT_TRUE(Has(survivor, R"("hp":150,"hpmax":150,"bonus":0,"speed":0.8)")) << survivor;

  lines = Run("again", 9.5);
  ASSERT_FALSE(lines.empty());
  NoErrors(lines);
  EXPECT_EQ(
      Shop(lines),
      (std::vector<std::string>{
          R"("page":"","gold":100,"guns":"手枪","skins":"幸存者,医生","gun":"手枪","skin":"医生","shown":"","inuse":false})",
          R"("page":"guns","gold":100,"guns":"手枪","skins":"幸存者,医生","gun":"手枪","skin":"医生","shown":"手枪","inuse":true})",
          R"("page":"skins","gold":100,"guns":"手枪","skins":"幸存者,医生","gun":"手枪","skin":"医生","shown":"医生","inuse":true})",
      }));
}

}  // namespace
