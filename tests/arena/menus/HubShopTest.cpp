/*
 * Checks the shop panel: its paging, a purchase with no store to confirm it, and its way in and
 * out by other prompts and panels. The tests show the panel directly or through the top dialog,
 * click its sprite buttons by scene path, and read the result from the panel, the log and the game
 * state. The return button leads back to the panel that opened the shop, or to the main page if
 * none did.
 */
#include <gtest/gtest.h>

#include "arena/menus/AvatarUI.h"
#include "arena/menus/ReviewDialogUI.h"
#include "arena/menus/ShopUI.h"
#include "arena/menus/TopDialogUI.h"
#include "arena/menus/WeaponUpgradeUI.h"
#include "tests/arena/menus/HubFixture.h"

namespace {

using hub_test::HubTest;

class HubShopTest : public HubTest {
 protected:
  ShopUI* Shop() { return Panel<ShopUI>(MenuName::SHOP); }
};

// A page has three places, so place i on page p shows pack 3p + i: place 0 on page 1 is pack 3,
// and place 2 would be pack 5, past the last index 4. That place is hidden and disabled there.
TEST_F(HubShopTest, TheShopPagesItsFivePacksThreeAndTwo) {
  OpenHub();
  ShopUI& shop = *Shop();
  EXPECT_FALSE(shop.Visible()) << "nothing opens it";
  ASSERT_EQ(shop.Catalogue().GetIAPList()[0].size(), 5u);
  EXPECT_EQ(shop.Catalogue().GetIAPList()[0][4].Desc, "$16,500,000\n XXL MEGA PACK");
  shop.Show();
  EXPECT_EQ(shop.ItemText(0).GetText(), "$500,000\nMINI PACK");
  EXPECT_TRUE(shop.ItemButton(2).Visible());
  Click("ArenaMenuUI/Shop/Right");
  EXPECT_EQ(shop.Page(), 1);
  EXPECT_EQ(shop.ItemText(0).GetText(), "$7,500,000\n XL MEGA PACK");
  EXPECT_FALSE(shop.ItemButton(2).Visible());
  EXPECT_FALSE(shop.ItemButton(2).Enable());
  Click("ArenaMenuUI/Shop/Right");
  EXPECT_EQ(shop.Page(), 1) << "no third page";
  Click("ArenaMenuUI/Shop/Left");
  EXPECT_EQ(shop.Page(), 0);
  EXPECT_TRUE(shop.ItemButton(2).Visible());
  // Its return, asked by nobody, leads to the main page.
  Hub()->GetPanel(MenuName::ARENA)->Hide();
  Click("ArenaMenuUI/Shop/ReturnButton");
  EXPECT_FALSE(shop.Visible());
  EXPECT_TRUE(Hub()->GetPanel(MenuName::ARENA)->Visible());
}

TEST_F(HubShopTest, APackIsNeverDeliveredWithoutAStoreThatSaysItWasBought) {
  OpenHub();
  Shop()->Show();
  Click("ArenaMenuUI/Shop/Pack0");
  EXPECT_TRUE(sim->log().Contains("NowPurchaseProduct"));
  EXPECT_TRUE(sim->log().Contains("IAP ID:trio.arena.cash099cents"));
  // The request was logged, yet two frames later nothing is being processed, the lock is gone and
  // the cash is unchanged.
  sim->Frames(2);
  EXPECT_EQ(Shop()->Processing(), Dunmarsh::IAPName::None);
  EXPECT_FALSE(Shop()->LockPanel().Visible());
  EXPECT_EQ(State().GetCash(), 5000);
  EXPECT_FALSE(SaveExists());
}

// The avatar panel was on view when the dialog led to the shop, so the return goes there and not
// to the main page.
TEST_F(HubShopTest, TheTopDialogsYesLeadsFromTheAvatarsToTheShopAndBack) {
  OpenHub();
  Click("Canvas/CharacterBtn");
  TopDialogUI::GetInstance()->ShowDialog();
  TopDialogUI::GetInstance()->Yes();
  EXPECT_FALSE(Hub()->GetPanel(MenuName::AVATAR)->Visible());
  EXPECT_TRUE(Shop()->Visible());
  Click("ArenaMenuUI/Shop/ReturnButton");
  EXPECT_TRUE(Hub()->GetPanel(MenuName::AVATAR)->Visible());
}

TEST_F(HubShopTest, WhileTheReviewPromptShowsTheHubsSpriteControlsTakeNoTouch) {
  OpenHub();
  Click("Canvas/ArmoryBtn");
  ReviewDialogUI::GetInstance()->ShowDialog();
  // The click is swallowed while the prompt is up, so the armory stays open; the same click works
  // once the prompt is hidden.
  Click("ArenaMenuUI/Armory/ReturnButton");
  EXPECT_TRUE(Hub()->GetPanel(MenuName::UPGRADE)->Visible());
  ReviewDialogUI::GetInstance()->HideDialog();
  Click("ArenaMenuUI/Armory/ReturnButton");
  EXPECT_FALSE(Hub()->GetPanel(MenuName::UPGRADE)->Visible());
}

}  // namespace
