#include "arena/hud/UIPosition.h"

#include <functional>
#include <vector>

#include "engine/render/Screen.h"
#include "uikit/AutoRect.h"

HudScreen HudScreen::Current() { return {engine::Screen::width(), engine::Screen::height()}; }

namespace {

using engine::Vector2;

// One screen test: the new places (x, y) of the live rectangles, and the bullet text.
struct LayoutRow {
  std::function<bool(const HudScreen&)> test;
  Vector2 playerLogo, playerLogoBackground, hpBackground, hpImage, weaponLogoBackground, weaponLogo, switchImg;
  std::optional<int> bulletFont;
  std::optional<Vector2> bulletPos;
};

struct Places {
  Vector2 pl, plb, hpb, hpi, wlb, wl, sw;
};

LayoutRow Row(std::function<bool(const HudScreen&)> test, Places p, std::optional<int> font, Vector2 bullet) {
  return {std::move(test), p.pl, p.plb, p.hpb, p.hpi, p.wlb, p.wl, p.sw, font, bullet};
}

const std::vector<LayoutRow>& Rows() {
  static const std::vector<LayoutRow> rows = [] {
    std::vector<LayoutRow> r;
    auto size = [](int w, int h) { return [w, h](const HudScreen& s) { return s.Is(w, h); }; };
    Places big{{-23, 864}, {-7, 854}, {87, 876}, {112, 876}, {1619, 844}, {1612, 854}, {1374, 850}};
    Places row720{{-48, 514}, {-32, 504}, {62, 526}, {62, 526}, {0, 0}, {0, 0}, {0, 0}};
    auto at720 = [&](float wlb, float wl, float sw) {
      Places p = row720;
      p.wlb = {wlb, 494};
      p.wl = {wl, 504};
      p.sw = {sw, 500};
      return p;
    };
    // 1: any width the toolkit shifts instead of scaling (a screen it fits the design to, such
    // as 1136 x 640, keeps the design's own places, which it brings on the screen).
    r.push_back(Row([](const HudScreen& s) { return !s.KnownWidth() && !AutoRect::Fitted(s.width, s.height); }, big,
                    std::nullopt, {370, 400}));
    // 2
    Places w2280 = big;
    w2280.wlb = {1994, 844};
    w2280.wl = {2012, 854};
    w2280.sw = {1724, 850};
    r.push_back(Row([](const HudScreen& s) { return s.width == 2280; }, w2280, std::nullopt, {540, 400}));
    // 3 to 8: the 720-high screens and 1400 to 1600 wide.
    r.push_back(Row(size(1280, 720), at720(994, 1012, 774), 25, {174, 213}));
    r.push_back(Row([](const HudScreen& s) { return s.Wide1400To1600(); }, at720(1250, 1250, 1050), 25, {329, 213}));
    r.push_back(Row(size(1600, 720), at720(1350, 1350, 1150), 25, {383, 213}));
    r.push_back(Row(size(1520, 720), at720(1250, 1250, 1050), 25, {329, 213}));
    r.push_back(Row(size(1440, 720), at720(1200, 1200, 1000), 25, {317, 213}));
    r.push_back(Row([](const HudScreen& s) { return s.height == 720 && s.width >= 1301 && s.width <= 1519; },
                    at720(1100, 1100, 900), 25, {280, 213}));
    // 9 and 10 move no rectangle (their text effects are applied separately).
    // 11, 12: the small screens.
    r.push_back(Row(size(960, 540), {{-33, 464}, {-32, 454}, {62, 476}, {42, 476}, {804, 444}, {780, 444}, {692, 450}},
                    25, {245, 188}));
    r.push_back(Row(size(800, 480), {{-71, 314}, {-70, 304}, {-6, 326}, {4, 326}, {604, 304}, {580, 304}, {492, 310}},
                    25, {161, 142}));
    return r;
  }();
  return rows;
}

void Place(engine::Rect& rect, Vector2 at) {
  rect.x = at.x;
  rect.y = at.y;
}

}  // namespace

HudTextLayout UIPosition::AdjustToScreen(const HudScreen& s) {
  HudTextLayout text;
  auto apply = [&](const LayoutRow& row) {
    Place(PlayerLogo, row.playerLogo);
    Place(PlayerLogoBackground, row.playerLogoBackground);
    Place(HPBackground, row.hpBackground);
    Place(HPImage, row.hpImage);
    Place(WeaponLogoBackground, row.weaponLogoBackground);
    Place(WeaponLogo, row.weaponLogo);
    Place(Switch, row.switchImg);
    if (row.bulletFont) text.bulletFontSize = row.bulletFont;
    if (row.bulletPos) text.bulletPosition = row.bulletPos;
  };
  // The weapon side only, for the large 1080-high screens.
  auto weaponSide = [&](Vector2 wlb, Vector2 wl, Vector2 sw, int font, Vector2 bullet) {
    Place(WeaponLogoBackground, wlb);
    Place(WeaponLogo, wl);
    Place(Switch, sw);
    text.bulletFontSize = font;
    text.bulletPosition = bullet;
  };

  const std::vector<LayoutRow>& rows = Rows();
  // Tests 1 to 8.
  for (size_t i = 0; i < 8; ++i)
    if (rows[i].test(s)) {
      apply(rows[i]);
      if (i == 0) Mask = engine::Rect(0, 0, 1920, 1080);
    }
  // The dimming mask covers the large design wherever the width is not a known one, fitted
  // screens included: it only ever covers more.
  if (!s.KnownWidth()) Mask = engine::Rect(0, 0, 1920, 1080);
  // 9
  if (s.height == 1080) text.dayClearFontSize = 100;
  // 10
  if (s.height == 720) {
    text.switchFontSize = 30;
    text.switchRaise += 50;
  }
  // 11, 12
  for (size_t i = 8; i < 10; ++i)
    if (rows[i].test(s)) {
      apply(rows[i]);
      text.switchFontSize = 20;
      text.switchRaise += 120;
    }
  // 13 to 15
  if (s.Is(2400, 1080)) weaponSide({2100, 850}, {2100, 850}, {1850, 870}, 50, {561, 416});
  if (s.height == 1080 && (s.width == 2340 || s.width == 2336 || s.width == 2316))
    weaponSide({2050, 850}, {2050, 850}, {1800, 870}, 50, {550, 416});
  if (s.Is(2160, 1080)) weaponSide({1850, 850}, {1850, 850}, {1600, 870}, 50, {428, 416});
  // 16, 17: test 1's avatar side moved by (dx, dy), and a weapon side of their own.
  auto whole = [&](float dx, float dy, Vector2 wlb, Vector2 wl, Vector2 sw) {
    Place(PlayerLogo, {-23 + dx, 864 + dy});
    Place(PlayerLogoBackground, {-7 + dx, 854 + dy});
    Place(HPBackground, {87 + dx, 876 + dy});
    Place(HPImage, {112 + dx, 876 + dy});
    Place(WeaponLogoBackground, wlb);
    Place(WeaponLogo, wl);
    Place(Switch, sw);
    text.bulletFontSize = 70;
    text.bulletPosition = Vector2(540, 534);
  };
  if (s.Is(3120, 1440)) whole(50, 300, {2694, 1144}, {2712, 1154}, {2274, 1150});
  if (s.width >= 2601 && s.width <= 2899) whole(100, 200, {2444, 1044}, {2462, 1054}, {2024, 1050});
  return text;
}

HudImageSizes HudImageSizes::For(const HudScreen& s) {
  HudImageSizes z{{150, 150}, {500, 150}, {200, 200}, {400, 150}, {350, 150}, {100, 100}, {300, 300}, {150, 150}};
  if (s.Wide1400To1600() || s.Family720())
    z = {{100, 100}, {350, 100}, {150, 150}, {350, 100}, {250, 100}, {50, 50}, {150, 150}, {75, 75}};
  if (s.Is(3120, 1440))
    z = {{250, 250}, {700, 200}, {300, 300}, {700, 200}, {500, 200}, {100, 100}, {450, 450}, {225, 225}};
  if (s.Small()) z = {{50, 50}, {350, 70}, {75, 75}, {175, 50}, {125, 50}, {25, 25}, {150, 150}, {75, 75}};
  return z;
}
