#pragma once
// Where the weapon pictures and icons lie in the weapon atlases. Pictures: cells of 438 x 192,
// two to a row, "Weapons" for pictures 0 to 9 and "Weapons2" from 10 on (picture i is weapon i
// of the game state's list; the armory shows picture N, one past the last, as its armour entry).
// Icons: cells of 112 x 112, four to a row, in an atlas the caller chooses.
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "uikit/TexturePosInfo.h"

class WeaponsLogoTexturePosition {
 public:
  // The size of a picture in a list (1.4 times the cell) and a vertical list's spacing; scaled
  // once, at first use.
  static const engine::Vector2& WeaponLogoSize();
  static const engine::Vector2& WeaponLogoSpacing();

  // The picture's material (through the material cache, so the first lookup loads it) and cell;
  // the display size is left empty. `index` is not negative.
  static TexturePosInfo GetWeaponTextureRect(int index);
  static engine::Rect GetWeaponIconTextureRect(int index);

  static void ResetForTests();
};
