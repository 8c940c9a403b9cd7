#pragma once
// Rectangles of the "GameUI" atlas (pixels from the image's top), shared by the HUD and its
// panels. Stored scaled by the sprite scale of the moment the table is first read, except
// HPImage, which is kept as written and scaled only when a strip is cut from it.
#include "engine/core/Rect.h"

class GameUITexturePosition {
 public:
  engine::Rect PlayerLogoBackground, HPBackground, HPImage, WeaponLogoBackground;
  engine::Rect WeaponLogoAssault, WeaponLogoShotgun, WeaponLogoRPG;
  engine::Rect WeaponSwitchButtonLeft, WeaponSwitchButtonRight;
  engine::Rect WeaponSwitchButtonLeftPressed, WeaponSwitchButtonRightPressed;
  engine::Rect PauseButtonNormal, PauseButtonPressed;
  engine::Rect MoveJoystick, MoveJoystickThumb, ShootJoystick, ShootJoystickThumb;
  engine::Rect Reticle, Dialog, DialogSize, DayClear, GameOver, Mask, SemiMaskSize, Switch;

  static const GameUITexturePosition& Get();

  // The avatar logo of avatar type 0..7: four cells a row from y 848.
  static engine::Rect GetAvatarLogoRect(int avatarLogoIndex);
  // The logo of the weapon at that place of the game state's weapon list: five cells a row
  // from y 512; place 12 has a cell of its own.
  static engine::Rect GetWeaponLogoRect(int weaponLogoIndex);
  // A digit, three cells a row from y 198; empty for a negative n.
  static engine::Rect GetNumberRect(int n);
  // The left `width` pixels of the health bar strip.
  static engine::Rect GetHPTextureRect(int width);

  // Forgets the table, so the next read scales it again.
  static void ResetForTests();
};
