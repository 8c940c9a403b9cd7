#pragma once
// The picture cells of the arena menus' atlases, in pixels of the full-size images from their
// top-left corners. Each table is scaled by the sprite scale once, at its first use (the
// half-size atlases then hold the cells at half size), and stays so for the rest of the run.
#include <array>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

// The "ArenaMenu" atlas: backgrounds, buttons, plates, stars, arrows, close button, spinner.
struct ArenaMenuTexturePosition {
  engine::Rect Background, ButtonNormal, ButtonPressed, OptionsButton, OptionsButtonPressed,
      ReturnButtonNormal, ReturnButtonPressed, TextBackround, Panel, CashPanel, ShopTitleImage,
      UpgradeButtonNormal, UpgradeButtonPressed, GetMoneyButtonNormal, GetMoneyButtonPressed,
      StarEmptySelected, StarFullSelected, StarEmpty, StarFull, Arrow, ArrowSelected,
      CloseButtonNormal, CloseButtonPressed, Spinner;
  engine::Vector2 GetMoneyButtonSmallSize;

  static const ArenaMenuTexturePosition& Get();
  // Computes the table again at its next use (tests).
  static void ResetForTests();
};

// The "ShopUI" atlas, and the pack pictures of "ShopUI2".
struct ShopTexturePosition {
  engine::Rect Dialog, SoldOutLogo, LockedLogo, BuyLogo, SmallBuyLogo, CashLogo, DayLargePanel,
      MapButtonNormal, MapButtonPressed, ArrowNormal, ArrowPressed, RightArrowNormal,
      RightArrowPressed;

  static const ShopTexturePosition& Get();
  // Pack `index` of "ShopUI2": cells of 252 x 354, four to a row; scaled at each call.
  static engine::Rect GetIAPLogoRect(int index);
  static void ResetForTests();
};

// The "Avatar" atlas: the eight avatar logos and the scrollers' frame and mask.
struct AvatarTexturePosition {
  // Empty until InitLogosTexturePos, which the avatar panel calls when it is built.
  static inline std::array<engine::Rect, 8> AvatarLogo{};
  static void InitLogosTexturePos();

  engine::Rect Frame, Mask;
  engine::Vector2 AvatarLogoSize, AvatarLogoSpacing;
  static const AvatarTexturePosition& Get();
  static void ResetForTests();
};

// The "StartMenu" atlas: the start page's background (the splash takes the same cell of its
// own picture).
struct StartMenuTexturePosition {
  engine::Rect Background;
  static const StartMenuTexturePosition& Get();
  static void ResetForTests();
};
