/*
 * Checks that the menu texture tables give full-size or halved rectangles by screen size, then
 * drives a cash panel and a money dialog through the UI manager with simulated frames and touches.
 * The tables are static and keep the scale of their first read, so the tests share them and reset
 * them before reading at another size. The panel and dialog tests run on a fixture that supplies
 * the manager, the simulation and the list of drawn quads. A change reaches that list after a
 * frame has run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "arena/core/ColorName.h"
#include "arena/menus/ArenaMenuTexturePosition.h"
#include "arena/menus/CashPanel.h"
#include "arena/menus/IAPDialog.h"
#include "arena/menus/MapUIPosition.h"
#include "arena/menus/WeaponsLogoTexturePosition.h"
#include "tests/uikit/UikitTestSupport.h"

namespace {

using engine::Rect;

// Clears the tables' remembered contents so that the next read scales them for the current screen.
// Without it a table read by an earlier test or pass would answer with the old size.
void ResetTables() {
  ArenaMenuTexturePosition::ResetForTests();
  ShopTexturePosition::ResetForTests();
  AvatarTexturePosition::ResetForTests();
  MapUITexturePosition::ResetForTests();
  WeaponsLogoTexturePosition::ResetForTests();
}

// The rectangle is fetched through a function rather than stored, because it has to be read again
// in each pass, after the screen size has changed and the tables are reset.
struct Cell {
  const char* name;
  std::function<Rect()> get;
  Rect full;  // as listed, on a 960 x 640 screen
};

// Cells of every table, read at first use: full size on 960 x 640, halved on 480 x 320.
TEST(MenuAtlasTables, CellsKeepTheirValuesOnFullScreensAndHalveOnSmallOnes) {
  const std::vector<Cell> cells = {
      {"ArenaMenu CashPanel", [] { return ArenaMenuTexturePosition::Get().CashPanel; }, Rect(0, 716, 314, 60)},
      {"ArenaMenu CloseButtonPressed", [] { return ArenaMenuTexturePosition::Get().CloseButtonPressed; },
       Rect(644, 920, 88, 80)},
      {"ShopUI DayLargePanel", [] { return ShopTexturePosition::Get().DayLargePanel; }, Rect(0, 928, 358, 76)},
      {"ShopUI2 pack 5", [] { return ShopTexturePosition::GetIAPLogoRect(5); }, Rect(252, 354, 252, 354)},
      {"Avatar Frame", [] { return AvatarTexturePosition::Get().Frame; }, Rect(0, 800, 490, 222)},
      {"Avatar logo of Swat", [] {
         AvatarTexturePosition::InitLogosTexturePos();
         // The array is read directly, not through a getter, so the Init call above must run first
         // in each pass.
         return AvatarTexturePosition::AvatarLogo[5];
       }, Rect(448, 400, 448, 200)},
      {"Map ZombieAnimation3", [] { return MapUITexturePosition::Get().ZombieAnimation3; }, Rect(864, 710, 66, 70)},
      {"weapon picture 9", [] { return WeaponsLogoTexturePosition::GetWeaponTextureRect(9).m_TexRect; },
       Rect(438, 768, 438, 192)},
      {"weapon picture 10", [] { return WeaponsLogoTexturePosition::GetWeaponTextureRect(10).m_TexRect; },
       Rect(0, 0, 438, 192)},
      {"weapon picture 13", [] { return WeaponsLogoTexturePosition::GetWeaponTextureRect(13).m_TexRect; },
       Rect(438, 192, 438, 192)},
      {"weapon icon 13", [] { return WeaponsLogoTexturePosition::GetWeaponIconTextureRect(13); },
       Rect(112, 336, 112, 112)},
  };
  for (int width : {960, 480}) {
    // At width 480 the height becomes 480 * 2 / 3 = 320 and r is 0.5, so the cash panel's (0, 716,
    // 314, 60) is expected as (0, 358, 157, 30).
    float r = width == 480 ? 0.5f : 1.0f;
    uikit_test::ResetToolkit();
    engine::Screen::SetSize(width, width * 2 / 3);
    // Needed between setting the size and reading the cells; otherwise the 480 pass would get the
    // 960 pass's values.
    ResetTables();
    engine::testing::Sim sim;
    for (const Cell& cell : cells) {
      Rect got = cell.get();
      // Exact comparison holds here because halving these values loses no bits in a float.
      EXPECT_EQ(got.x, cell.full.x * r) << cell.name << " on " << width;
      EXPECT_EQ(got.y, cell.full.y * r) << cell.name << " on " << width;
      EXPECT_EQ(got.width, cell.full.width * r) << cell.name << " on " << width;
      EXPECT_EQ(got.height, cell.full.height * r) << cell.name << " on " << width;
    }
    EXPECT_EQ(WeaponsLogoTexturePosition::WeaponLogoSize().x, 613.2f * r);
  }
  // Once scaled, a table stays so for the rest of the run, whatever the screen does later.
  engine::Screen::SetSize(960, 640);
  // The last pass ran at width 480, so the width is still 314 / 2 = 157 although the screen is 960
  // wide again.
  EXPECT_EQ(ArenaMenuTexturePosition::Get().CashPanel.width, 157);
  // Leaves no halved table or changed screen behind for the tests that follow.
  uikit_test::ResetToolkit();
  ResetTables();
}

class CashPanelTest : public uikit_test::ScreenTest {
 protected:
  // The base sets up the toolkit first; the reset then makes each test read the tables afresh.
  void SetUp() override {
    ScreenTest::SetUp();
    ResetTables();
  }
};

TEST_F(CashPanelTest, CashAndCostFiguresGroupTheirDigitsInThrees) {
  CashPanel panel;
  struct Case {
    int cash;
    const char* text;
  };
  // The values sit on both sides of the first comma (999 and 1000), then need two commas, as in
  // 1234567 giving "$1,234,567".
  for (const Case& c : {Case{0, "$0"}, Case{999, "$999"}, Case{1000, "$1,000"}, Case{1234567, "$1,234,567"},
                        Case{99999999, "$99,999,999"}}) {
    panel.SetCash(c.cash);
    EXPECT_EQ(panel.CashText().GetText(), c.text);
  }
  // The cost is passed as a positive number and the panel adds the minus sign itself.
  panel.SetCost(1234);
  EXPECT_EQ(panel.CostText().GetText(), "-$1,234");
  EXPECT_EQ(panel.CostText().Color(), Dunmarsh::ColorName::fontColor_red);
  EXPECT_TRUE(panel.CostPanel().Visible());
  EXPECT_FALSE(panel.CostPanel().Enable());
}

TEST_F(CashPanelTest, OnlyTheCostPlateIsEverDrawnAndOnlyWhileACostIsSet) {
  CashPanel panel;
  manager->Add(&panel);
  panel.Show();
  panel.SetCash(5000);
  sim->Frames(1);
  // The plate is hidden and its figure empty; the cash figure is no child.
  EXPECT_TRUE(Drawn().empty());
  panel.SetCost(1500);
  sim->Frames(1);
  // Kept so that the second showing can be compared with the first, without fixing the exact
  // number of quads.
  size_t withCost = Drawn().size();
  EXPECT_GE(withCost, 1u + 6u);  // the plate and one quad per character of "-$1,500"
  panel.DisableCost();
  sim->Frames(1);
  EXPECT_TRUE(Drawn().empty());
  panel.SetCost(1500);
  sim->Frames(1);
  // Setting the same cost after DisableCost must bring back the whole picture, so hiding the plate
  // loses nothing it needs.
  EXPECT_EQ(Drawn().size(), withCost);
  // The manager was given a pointer to a local panel, so the panel must be taken out before it is
  // destroyed at the end of the test.
  manager->Remove(&panel);
}

// The panel is neither added to the manager nor shown, yet its text must still be formatted.
TEST_F(CashPanelTest, APanelOfNoScreenTakesTheCashAndDrawsNothing) {
  CashPanel panel;
  panel.SetCash(12345);
  EXPECT_EQ(panel.CashText().GetText(), "$12,345");
  sim->Frames(1);
  EXPECT_TRUE(Drawn().empty());
}

// Records the answers in order, so one comparison of the list checks both which answer came and
// how often.
class Answers : public UIDialogEventHandler {
 public:
  std::vector<std::string> got;
  void Yes() override { got.push_back("yes"); }
  void No() override { got.push_back("no"); }
};

TEST_F(CashPanelTest, TheShortOnMoneyDialogClosesOnlyByItsCloseButton) {
  IAPDialog dialog(UIDialog::YES_OR_NO);
  Answers answers;
  dialog.SetDialogEventHandler(&answers);
  manager->Add(&dialog);
  dialog.Show();
  EXPECT_EQ(dialog.Text()->GetText(), "\n\n\n  SHORT ON MONEY!");
  // Touch points are worked out from the dialog's own rectangles, so the test does not depend on
  // where the dialog is placed.
  const Rect& bg = dialog.BackgroundImage()->Rect();
  // A tap is a Began and an Ended at the same point. In the middle of the background it must
  // neither answer nor hide the dialog.
  manager->HandleInput(uikit_test::Began(bg.x + bg.width / 2, bg.y + bg.height / 2));
  manager->HandleInput(uikit_test::Ended(bg.x + bg.width / 2, bg.y + bg.height / 2));
  EXPECT_TRUE(answers.got.empty());
  EXPECT_TRUE(dialog.Visible());
  const Rect& close = dialog.CloseButton()->Rect();
  EXPECT_EQ(close.x, bg.x - 16);
  EXPECT_EQ(close.y, bg.y + 224);
  manager->HandleInput(uikit_test::Began(close.x + 10, close.y + 10));
  manager->HandleInput(uikit_test::Ended(close.x + 10, close.y + 10));
  // Closing counts as a "no", reported exactly once even though the dialog was built as YES_OR_NO.
  EXPECT_EQ(answers.got, std::vector<std::string>{"no"});
  manager->Remove(&dialog);
}

}  // namespace
