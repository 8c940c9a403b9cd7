#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/core/GameConfig.h"
#include "arena/menus/WeaponUpgradeUI.h"
#include "tests/arena/menus/HubFixture.h"

namespace {

using hub_test::HubTest;
using Outcome = WeaponUpgradeUI::Outcome;
using Dunmarsh::WeaponExistState;

// The shipped list: 0 MP5 (owned; damage step 800), 1 M4 (unlocked, 6,000; step 1,200),
// 3 AK-47 (locked, 15,000). Armour: 2,000, then +50 % a level, at most 5 levels.
struct Row {
  const char* what;
  int item;  // list item: 0 the armour, k weapon k - 1
  int cash;
  int videos;
  int level;  // damage level of the weapon, or armour level
  Outcome outcome;
  int cashAfter;
  const char* message;  // "" for none
  int video;            // rewarded video asked for, 0 for none
  bool sound;           // the "Upgrade" sound
  const char* caption;
  bool plate;
};

class HubArmoryTest : public HubTest {
 protected:
  WeaponUpgradeUI* Armory() { return Panel<WeaponUpgradeUI>(MenuName::UPGRADE); }
  void Select(int item) {
    Armory()->HandleEvent(&Armory()->WeaponScroller(), UIImageScroller::ScrollSelect, static_cast<float>(item), 0);
  }
};

TEST_F(HubArmoryTest, EachTapComesToTheOutcomeOfItsCaseAndShowsItOnTheCanvas) {
  const std::vector<Row> rows = {
      {"weapon bought", 2, 7000, 0, 0, Outcome::Bought, 1000, "", 0, true, "升级", true},
      {"weapon locked", 4, 99999, 1, 0, Outcome::Locked, 99999, "武器未解锁！", 0, false, "获取", true},
      {"weapon short, videos off", 2, 5000, 0, 0, Outcome::ShortOfCash, 5000, "金币不足！", 0, false, "获取", true},
      // Asking for a video buys nothing, so it sounds no success.
      {"weapon short, videos on", 2, 5000, 1, 0, Outcome::VideoRequested, 5000, "", 5, false, "获取", true},
      {"damage raised", 1, 1000, 0, 0, Outcome::Upgraded, 200, "", 0, true, "升级", true},
      {"damage short, videos off", 1, 500, 0, 0, Outcome::ShortOfCash, 500, "金币不足！", 0, false, "升级", true},
      {"damage short, videos on", 1, 500, 1, 0, Outcome::VideoRequested, 500, "", 7, false, "升级", true},
      {"damage at maximum", 1, 99999, 1, 5, Outcome::AtMaximum, 99999, "", 0, false, "升级", false},
      {"armour bought", 0, 2500, 0, 0, Outcome::ArmorBought, 500, "", 0, true, "升级", true},
      {"armour short, videos off", 0, 1000, 0, 0, Outcome::ShortOfCash, 1000, "金币不足！", 0, false, "升级", true},
      {"armour short, videos on", 0, 1000, 1, 0, Outcome::VideoRequested, 1000, "", 8, false, "升级", true},
      {"armour at maximum", 0, 99999, 1, 5, Outcome::AtMaximum, 99999, "", 0, false, "升级", false},
      // A save from a richer configuration: above the maximum counts as at it.
      {"armour above maximum", 0, 99999, 1, 7, Outcome::AtMaximum, 99999, "", 0, false, "升级", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    OpenHub(960, 640, r.videos);
    Click("Canvas/ArmoryBtn");
    sim->Frames(40);  // the page's button sound is over
    if (r.item == 0)
      State().SetArmorLevel(r.level);
    else
      WeaponAt(r.item - 1).SetDamageLevel(r.level);
    SetCash(r.cash);
    Select(r.item);
    ASSERT_EQ(Armory()->SelectedWeapon(), r.item == 0 ? nullptr : &WeaponAt(r.item - 1));
    EXPECT_EQ(Armory()->UpgradeBtn(), r.outcome);
    EXPECT_EQ(State().GetCash(), r.cashAfter);
    EXPECT_EQ(On("DialogBtn"), *r.message != 0);
    if (*r.message) {
      EXPECT_EQ(Text("DialogBtn/Dialog_txt"), r.message);
    }
    EXPECT_EQ(VideosAsked(), r.video ? std::vector<int>{r.video} : std::vector<int>{});
    EXPECT_EQ(Playing("Upgrade"), r.sound);
    EXPECT_EQ(Caption("UpgradeBtn"), r.caption);
    EXPECT_EQ(On("Cost_Img"), r.plate);
  }
}

TEST_F(HubArmoryTest, AWeaponBoughtLosesItsBuyBadgeAndThePlateMovesToItsNextDamageLevel) {
  OpenHub();
  Click("Canvas/ArmoryBtn");
  UIImageScroller& list = Armory()->WeaponScroller();
  // Item k is weapon k - 1: the M4's buy badge, the AK-47's lock, none on the owned MP5.
  EXPECT_TRUE(list.OverlayImage(2)->Visible());
  EXPECT_TRUE(list.OverlayImage(4)->Visible());
  EXPECT_FALSE(list.OverlayImage(1)->Visible());
  Select(2);
  EXPECT_EQ(Caption("Cost_Img"), "$ -6000");
  EXPECT_EQ(Text("Level_Img/Level_txt"), "当前等级：0");
  SetCash(6000);
  EXPECT_EQ(Armory()->UpgradeBtn(), Outcome::Bought);
  EXPECT_FALSE(list.OverlayImage(2)->Visible());
  EXPECT_EQ(Caption("Cost_Img"), "$ -1200");
  // Its message stays until its own close button.
  EXPECT_EQ(Armory()->UpgradeBtn(), Outcome::ShortOfCash);
  Click("Canvas/DialogBtn/CloseBtn");
  EXPECT_FALSE(On("DialogBtn"));
}

TEST_F(HubArmoryTest, ThePanelStartsOnTheArmourAsItsListDoesAndShowsTheArmoursOwnLevel) {
  OpenHub();
  State().SetArmorLevel(2);
  Click("Canvas/ArmoryBtn");
  EXPECT_EQ(Armory()->SelectedWeapon(), nullptr);
  EXPECT_EQ(Armory()->WeaponScroller().GetSelection(), 0);
  EXPECT_EQ(Text("Level_Img/Level_txt"), "当前等级：2");
  EXPECT_EQ(Caption("Cost_Img"), "$ -4500");
  // Back from an unowned weapon, the armour does not keep the weapon's caption.
  Select(2);
  EXPECT_EQ(Caption("UpgradeBtn"), "获取");
  Select(0);
  EXPECT_EQ(Caption("UpgradeBtn"), "升级");
  // A tap before any scroll buys armour, which is what the list shows.
  SetCash(5000);
  EXPECT_EQ(Armory()->UpgradeBtn(), Outcome::ArmorBought);
  EXPECT_EQ(State().GetArmorLevel(), 3);
  EXPECT_TRUE(WeaponAt(1).GetExist() == WeaponExistState::Unlocked);
}

TEST_F(HubArmoryTest, PricesAndDamageStepsAreSinglePrecision) {
  OpenHub();
  Click("Canvas/ArmoryBtn");
  // 3,000 grown by 1.3 in single precision is 3,899.9998, which cuts to 3,800 (3,900 in
  // double); the tap takes that same price.
  const WeaponConfig* shipped = WeaponAt(0).GetWConf();
  WeaponConfig conf = *shipped;
  conf.damageConf.basePrice = 3000;
  conf.damageConf.upPriceFactor = 0.3f;
  conf.damageConf.upFactor = 0.1f;
  WeaponAt(0).SetWConf(&conf);
  WeaponAt(0).SetDamageLevel(1);
  WeaponAt(0).SetDamage(10.237f);
  Select(1);
  EXPECT_EQ(Caption("Cost_Img"), "$ -3800");
  SetCash(3850);
  EXPECT_EQ(Armory()->UpgradeBtn(), Outcome::Upgraded);
  EXPECT_EQ(State().GetCash(), 50);
  // 10.237 + 1.0237 cut to two decimals.
  EXPECT_FLOAT_EQ(WeaponAt(0).GetDamage(), 11.26f);
  EXPECT_EQ(WeaponAt(0).GetDamageLevel(), 2);
  // A base price of 1,250 at level 0 is cut to 1,200.
  conf.damageConf.basePrice = 1250;
  WeaponAt(0).SetDamageLevel(0);
  Armory()->UpdateWeaponInfo();
  EXPECT_EQ(Caption("Cost_Img"), "$ -1200");
  WeaponAt(0).SetWConf(shipped);  // conf ends with the test
}

}  // namespace
