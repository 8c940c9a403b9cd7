/*
 * Checks where the HUD's parts land on each screen size, how large they are drawn, how wide the
 * health bar comes out, and which cells of the texture atlas they are cut from. The layout tests
 * are tables: a row names a screen, a new object or plain function is given that size, and its
 * results are compared with the row. The atlas tests work differently, since the atlas positions
 * are read through static calls that depend on the global screen size. They therefore set the
 * size, reset the stored positions, and only then read cells.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "arena/hud/GameUIScript.h"
#include "arena/hud/GameUITexturePosition.h"
#include "arena/hud/UIPosition.h"
#include "engine/render/Screen.h"
#include "uikit/ResolutionConstant.h"

namespace {

using engine::Rect;
using engine::Vector2;

// Drops width and height, so the table below compares places alone; the loop checks a few sizes
// separately.
Vector2 XY(const Rect& r) { return {r.x, r.y}; }

// The live rectangles' places and the Canvas text changes over the screen classes, where the
// tests overlap and in which order they win.
TEST(HudLayout, PlacesByScreenSizeLastMatchingTestWins) {
  // Rows are filled by position, so a field added or moved here shifts the meaning of every row
  // below.
  struct Case {
    int w, h;
    Vector2 playerLogo, hpImage, weaponLogoBackground, weaponLogo, switchImg;
    // An empty optional means that the layout asks for no change. It equals only another empty
    // one, so a row with {} also fails when a value is returned unexpectedly.
    std::optional<int> bulletFont;
    std::optional<Vector2> bulletPos;
    std::optional<int> switchFont;
    // Zero stands for no raise, so this needs no optional: the 720-high rows expect 50, the two
    // small screens 120 and the rest 0.
    float switchRaise;
    std::optional<int> dayClearFont;
  } cases[] = {
      // Design: no test matches.
      {960, 640, {-16, 566}, {94, 578}, {812, 552}, {780, 552}, {692, 562}, {}, {}, {}, 0, {}},
      // Tests 1, 4, 7, 8 and 10: test 8 wins.
      {1440, 720, {-48, 514}, {62, 526}, {1100, 494}, {1100, 504}, {900, 500}, 25, Vector2(280, 213), 30, 50, {}},
      // 1520 lies past 1301 to 1519: tests 1, 4, 6 and 10, and test 6 wins.
      {1520, 720, {-48, 514}, {62, 526}, {1250, 494}, {1250, 504}, {1050, 500}, 25, Vector2(329, 213), 30, 50, {}},
      {1600, 720, {-48, 514}, {62, 526}, {1350, 494}, {1350, 504}, {1150, 500}, 25, Vector2(383, 213), 30, 50, {}},
      {1280, 720, {-48, 514}, {62, 526}, {994, 494}, {1012, 504}, {774, 500}, 25, Vector2(174, 213), 30, 50, {}},
      // 1400 to 1600 wide at another height: test 4 alone after test 1.
      {1500, 900, {-48, 514}, {62, 526}, {1250, 494}, {1250, 504}, {1050, 500}, 25, Vector2(329, 213), {}, 0, {}},
      // Test 1 alone, with the 1080 font of the day-clear text.
      {1920, 1080, {-23, 864}, {112, 876}, {1619, 844}, {1612, 854}, {1374, 850}, {}, Vector2(370, 400), {}, 0, 100},
      {2560, 1440, {-23, 864}, {112, 876}, {1619, 844}, {1612, 854}, {1374, 850}, {}, Vector2(370, 400), {}, 0, {}},
      // The avatar side of test 1, the weapon side of test 14.
      {2340, 1080, {-23, 864}, {112, 876}, {2050, 850}, {2050, 850}, {1800, 870}, 50, Vector2(550, 416), {}, 0, 100},
      {2400, 1080, {-23, 864}, {112, 876}, {2100, 850}, {2100, 850}, {1850, 870}, 50, Vector2(561, 416), {}, 0, 100},
      {2160, 1080, {-23, 864}, {112, 876}, {1850, 850}, {1850, 850}, {1600, 870}, 50, Vector2(428, 416), {}, 0, 100},
      {2280, 1080, {-23, 864}, {112, 876}, {1994, 844}, {2012, 854}, {1724, 850}, {}, Vector2(540, 400), {}, 0, 100},
      {3120, 1440, {27, 1164}, {162, 1176}, {2694, 1144}, {2712, 1154}, {2274, 1150}, 70, Vector2(540, 534), {}, 0, {}},
      {2700, 1200, {77, 1064}, {212, 1076}, {2444, 1044}, {2462, 1054}, {2024, 1050}, 70, Vector2(540, 534), {}, 0, {}},
      // 1136 x 640 is fitted, not shifted: no test matches.
      {1136, 640, {-16, 566}, {94, 578}, {812, 552}, {780, 552}, {692, 562}, {}, {}, {}, 0, {}},
      // The small screens: tests 11 and 12.
      {960, 540, {-33, 464}, {42, 476}, {804, 444}, {780, 444}, {692, 450}, 25, Vector2(245, 188), 20, 120, {}},
      {800, 480, {-71, 314}, {4, 326}, {604, 304}, {580, 304}, {492, 310}, 25, Vector2(161, 142), 20, 120, {}},
  };
  for (const Case& c : cases) {
    std::string at = std::to_string(c.w) + "x" + std::to_string(c.h);
    // A new object for each row: AdjustToScreen changes the rectangles in place, and places moved
    // for one screen must not carry over into the next row.
    UIPosition pos;
    HudTextLayout text = pos.AdjustToScreen({c.w, c.h});
    EXPECT_EQ(XY(pos.PlayerLogo), c.playerLogo) << at;
    EXPECT_EQ(XY(pos.HPImage), c.hpImage) << at;
    EXPECT_EQ(XY(pos.WeaponLogoBackground), c.weaponLogoBackground) << at;
    EXPECT_EQ(XY(pos.WeaponLogo), c.weaponLogo) << at;
    EXPECT_EQ(XY(pos.Switch), c.switchImg) << at;
    EXPECT_EQ(text.bulletFontSize, c.bulletFont) << at;
    EXPECT_EQ(text.bulletPosition, c.bulletPos) << at;
    EXPECT_EQ(text.switchFontSize, c.switchFont) << at;
    EXPECT_EQ(text.switchRaise, c.switchRaise) << at;
    EXPECT_EQ(text.dayClearFontSize, c.dayClearFont) << at;
    // Sizes never change; the mask covers 1920 x 1080 wherever the toolkit shifts.
    EXPECT_EQ(pos.HPImage.width, 288) << at;
    EXPECT_EQ(pos.WeaponLogo.height, 112) << at;
    // The expected mask is picked by width alone: both 960-wide rows expect 960 x 640, while 800 x
    // 480 expects the large mask like the other rows.
    EXPECT_EQ(pos.Mask, c.w == 960 ? Rect(0, 0, 960, 640) : Rect(0, 0, 1920, 1080)) << at;
  }
}

// Height matters as well as width: 960 x 640 draws the avatar at 150 and 960 x 540 at 50. In every
// row the thumb is half the joystick ring, for example 225 in 450.
TEST(HudLayout, DrawnSizesByScreenClass) {
  struct Case {
    int w, h;
    Vector2 avatar, weaponLogo, ring, thumb;
  } cases[] = {
      {960, 640, {150, 150}, {350, 150}, {300, 300}, {150, 150}},   {1920, 1080, {150, 150}, {350, 150}, {300, 300}, {150, 150}},
      {1500, 900, {100, 100}, {250, 100}, {150, 150}, {75, 75}},    {1380, 720, {100, 100}, {250, 100}, {150, 150}, {75, 75}},
      {3120, 1440, {250, 250}, {500, 200}, {450, 450}, {225, 225}}, {800, 480, {50, 50}, {125, 50}, {150, 150}, {75, 75}},
      {960, 540, {50, 50}, {125, 50}, {150, 150}, {75, 75}},
  };
  for (const Case& c : cases) {
    HudImageSizes s = HudImageSizes::For({c.w, c.h});
    EXPECT_EQ(s.avatarLogo, c.avatar) << c.w << "x" << c.h;
    EXPECT_EQ(s.weaponLogo, c.weaponLogo) << c.w << "x" << c.h;
    EXPECT_EQ(s.joystick, c.ring) << c.w << "x" << c.h;
    EXPECT_EQ(s.joystickThumb, c.thumb) << c.w << "x" << c.h;
  }
}

// The width is the shown share of 288 pixels, brought to an even number: 33 of 100 gives 95.04 and
// comes out as 96, and 1 of 288 gives 2 rather than 1. A maximum of zero yields an empty bar
// instead of a division by zero.
TEST(HudLayout, HealthBarWidthIsEvenAndFollowsTheShownHealth) {
  struct Case {
    float gui, max;
    int width;
  } cases[] = {{0, 100, 0}, {1, 288, 2}, {100, 100, 288}, {50, 100, 144}, {33, 100, 96}, {99.9f, 100, 288}, {10, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(GameUIScript::HpBarWidth(c.gui, c.max, 288), c.width) << c.gui << "/" << c.max;
}

// Screen size and atlas positions outlive a single test, so they are put back here. The size is
// restored before the resets, so positions built from then on are those for 960 x 640.
class AtlasTest : public ::testing::Test {
 protected:
  void TearDown() override {
    engine::Screen::SetSize(960, 640);
    GameUITexturePosition::ResetForTests();
    ResolutionConstant::ResetForTests();
  }
};

TEST_F(AtlasTest, CellsOfTheHudAtlas) {
  engine::Screen::SetSize(960, 640);
  GameUITexturePosition::ResetForTests();
  // Weapon 12 lies outside the grid that the next three checks follow. With five cells of 194 x
  // 112 to a row from y = 512, index 11 is row 2, column 1, at (194, 736), and 13 is column 3, at
  // (582, 736); 12 would fall at (388, 736).
  EXPECT_EQ(GameUITexturePosition::GetWeaponLogoRect(12), Rect(808, 124, 194, 112));
  EXPECT_EQ(GameUITexturePosition::GetWeaponLogoRect(11), Rect(194, 736, 194, 112));
  EXPECT_EQ(GameUITexturePosition::GetWeaponLogoRect(13), Rect(582, 736, 194, 112));
  EXPECT_EQ(GameUITexturePosition::GetWeaponLogoRect(0), Rect(0, 512, 194, 112));
  EXPECT_EQ(GameUITexturePosition::GetAvatarLogoRect(7), Rect(348, 929, 116, 81));
  // An index of -1 gives an empty rectangle rather than a cell.
  EXPECT_EQ(GameUITexturePosition::GetNumberRect(-1), Rect(0, 0, 0, 0));
  EXPECT_EQ(GameUITexturePosition::GetNumberRect(9), Rect(0, 426, 59, 76));
  // The argument is the width of the bar to show, so 144 cuts the left half of the 288-wide strip.
  EXPECT_EQ(GameUITexturePosition::GetHPTextureRect(144), Rect(572, 0, 144, 50));
  EXPECT_EQ(GameUITexturePosition::Get().Mask, Rect(964, 292, 27, 22));
}

TEST_F(AtlasTest, HalfScaleScreensHalveEveryCellButTheStoredBarStrip) {
  engine::Screen::SetSize(480, 320);
  GameUITexturePosition::ResetForTests();
  const GameUITexturePosition& t = GameUITexturePosition::Get();
  // The stored strip stays at full scale, unlike the background next to it. The getter takes a
  // full-scale width and returns the scaled cell, so 144 becomes 72 and x = 572 becomes 286.
  EXPECT_EQ(t.HPImage, Rect(572, 0, 288, 50));
  EXPECT_EQ(t.HPBackground, Rect(286, 25, 144, 25));
  EXPECT_EQ(GameUITexturePosition::GetHPTextureRect(144), Rect(286, 0, 72, 25));
  EXPECT_EQ(GameUITexturePosition::GetWeaponLogoRect(12), Rect(404, 62, 97, 56));
  // Halved cells are not rounded: a width of 59 becomes 29.5.
  EXPECT_EQ(GameUITexturePosition::GetNumberRect(9), Rect(0, 213, 29.5f, 38));
}

}  // namespace
