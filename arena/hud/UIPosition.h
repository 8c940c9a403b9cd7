#pragma once
// The HUD's layout record: where each HUD control sits on the 960 x 640 design screen, and
// how the HUD moves those places, and the Canvas texts, for particular screen sizes. Besides
// it, the drawn sizes of the HUD images by class of screen.
#include <optional>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

// The screen classes the HUD's rules name (width x height in pixels).
struct HudScreen {
  int width = 960, height = 640;
  bool Wide1400To1600() const { return width >= 1400 && width <= 1600; }
  // 1280, 1440, 1520 and 1600 x 720, and any width from 1301 to 1519 at height 720.
  bool Family720() const {
    return height == 720 && (width == 1280 || width == 1440 || width == 1520 || width == 1600 ||
                             (width >= 1301 && width <= 1519));
  }
  bool Is(int w, int h) const { return width == w && height == h; }
  bool Small() const { return Is(960, 540) || Is(800, 480); }
  // The widths on which the toolkit scales the design rather than shifting it.
  bool KnownWidth() const { return width == 960 || width == 640 || width == 480 || width == 320; }
  // The current screen.
  static HudScreen Current();
};

// What the layout does to the scene's Canvas texts; an empty field leaves the scene's value.
struct HudTextLayout {
  std::optional<int> bulletFontSize;
  std::optional<engine::Vector2> bulletPosition;  // local x, y of "BulletCount_txt"
  std::optional<int> dayClearFontSize;
  std::optional<int> switchFontSize;
  float switchRaise = 0;  // added to the local y of "SwitchWeapons_txt"
};

class UIPosition {
 public:
  engine::Rect PlayerLogo{-16, 566, 116, 81};
  engine::Rect PlayerLogoBackground{0, 556, 134, 88};
  engine::Rect HPBackground{94, 578, 288, 50};
  engine::Rect HPImage{94, 578, 288, 50};
  engine::Rect WeaponLogoBackground{812, 552, 148, 88};
  engine::Rect WeaponLogo{780, 552, 194, 112};
  engine::Rect BulletsLogo{540, 542, 194, 112};
  engine::Rect WeaponSwitchButtonLeft{700, 500, 184, 183};
  engine::Rect WeaponSwitchButtonRight{860, 500, 184, 183};
  engine::Rect PauseButton{408, 520, 160, 166};
  engine::Rect MoveJoystick{0, 0, 0, 0};
  engine::Rect MoveJoystickThumb{0, 0, 0, 0};
  engine::Rect TutorialOKButton{600, 0, 164, 163};
  engine::Rect TutorialText{260, 0, 360, 100};
  engine::Rect WeaponInfo{656, 558, 100, 64};
  engine::Rect CashText{0, 576, 960, 64};
  engine::Rect LevelInfo{10, 456, 480, 128};
  engine::Rect DayClear{500, 200, 960, 280};
  engine::Rect Mask{0, 0, 960, 640};
  engine::Rect RightSemiMask{480, 0, 480, 640};
  engine::Rect Switch{692, 562, 148, 88};

  // Runs the screen tests in their order over the design values; for every rectangle the last
  // matching test wins. Returns what the tests do to the Canvas texts.
  HudTextLayout AdjustToScreen(const HudScreen& screen);
};

// Drawn sizes of the HUD images (pixels).
struct HudImageSizes {
  engine::Vector2 avatarLogo, hpBackground, avatarLogoBackground, weaponLogoBackground, weaponLogo, weaponSwitch,
      joystick, joystickThumb;
  static HudImageSizes For(const HudScreen& screen);
};
