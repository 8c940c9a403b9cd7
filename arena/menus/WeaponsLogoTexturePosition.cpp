/*
 * Turns picture and icon numbers into atlas cells by column and row, and keeps the scaled list
 * sizes until they are reset.
 */
#include "arena/menus/WeaponsLogoTexturePosition.h"

#include <optional>
#include <utility>

#include "uikit/AutoRect.h"
#include "uikit/UIResourceMgr.h"

namespace {

// 613.2 x 268.8 is 1.4 times 438 x 192. A reset empties the optional, so the next call scales
// afresh; references returned earlier must not be used after it.
std::optional<std::pair<engine::Vector2, engine::Vector2>>& Sizes() {
  static std::optional<std::pair<engine::Vector2, engine::Vector2>> sizes;
  if (!sizes)
    sizes.emplace(AutoRect::AutoTex(engine::Vector2(613.2f, 268.8f)), AutoRect::AutoTex(engine::Vector2(0, 86)));
  return sizes;
}

}  // namespace

const engine::Vector2& WeaponsLogoTexturePosition::WeaponLogoSize() { return Sizes()->first; }
const engine::Vector2& WeaponsLogoTexturePosition::WeaponLogoSpacing() { return Sizes()->second; }

// Picture 13 becomes j = 3 in "Weapons2": column 1, row 1, so its cell starts at (438, 192) before
// scaling.
TexturePosInfo WeaponsLogoTexturePosition::GetWeaponTextureRect(int index) {
  bool first = index < 10;
  int j = first ? index : index - 10;
  auto material = UIResourceMgr::GetInstance().GetMaterial(first ? "Weapons" : "Weapons2");
  return TexturePosInfo(material, AutoRect::AutoTex(engine::Rect(static_cast<float>(438 * (j % 2)),
                                                                 static_cast<float>(192 * (j / 2)), 438, 192)));
}

// Icon 6 lies in column 2, row 1, at (224, 112) before scaling.
engine::Rect WeaponsLogoTexturePosition::GetWeaponIconTextureRect(int index) {
  return AutoRect::AutoTex(
      engine::Rect(static_cast<float>(112 * (index % 4)), static_cast<float>(112 * (index / 4)), 112, 112));
}

void WeaponsLogoTexturePosition::ResetForTests() { Sizes().reset(); }
