/*
 * Keeps the atlas cells of the menus as tables that are built on the first Get and reused
 * afterwards. The pixel numbers pass through AutoRect::AutoTex on the way in, so callers receive
 * scaled cells and must not scale them again. Avatar logos sit outside the tables in a static
 * array, which needs its own call to InitLogosTexturePos.
 */
#include "arena/menus/ArenaMenuTexturePosition.h"

#include <optional>

#include "uikit/AutoRect.h"

namespace {

engine::Rect T(float x, float y, float w, float h) { return AutoRect::AutoTex(engine::Rect(x, y, w, h)); }

// Each table type gets its own static slot. Resetting a slot destroys its table, so a reference
// taken from Get must not be kept across ResetForTests.
template <class Table>
std::optional<Table>& Slot() {
  static std::optional<Table> table;
  return table;
}

}  // namespace

const ArenaMenuTexturePosition& ArenaMenuTexturePosition::Get() {
  auto& t = Slot<ArenaMenuTexturePosition>();
  // The values are matched to the fields by position, so a field added or moved in the struct
  // needs the same change here, or the cells after it shift.
  if (!t)
    t = ArenaMenuTexturePosition{T(0, 0, 960, 640),      T(0, 723, 366, 120),   T(366, 723, 366, 120),
                                 T(260, 640, 130, 74),   T(390, 640, 130, 74),  T(0, 640, 130, 70),
                                 T(130, 640, 130, 70),   T(627, 853, 396, 131), T(520, 640, 264, 64),
                                 T(0, 716, 314, 60),     T(0, 914, 267, 71),    T(532, 704, 424, 108),
                                 T(532, 812, 424, 108),  T(0, 776, 532, 112),   T(0, 888, 532, 112),
                                 T(532, 920, 24, 22),    T(532, 942, 24, 22),   T(532, 964, 24, 22),
                                 T(532, 986, 24, 22),    T(960, 0, 36, 26),     T(960, 26, 36, 26),
                                 T(556, 920, 88, 80),    T(644, 920, 88, 80),   T(960, 52, 52, 52),
                                 AutoRect::AutoTex(engine::Vector2(400, 90))};
  return *t;
}

void ArenaMenuTexturePosition::ResetForTests() { Slot<ArenaMenuTexturePosition>().reset(); }

const ShopTexturePosition& ShopTexturePosition::Get() {
  auto& t = Slot<ShopTexturePosition>();
  if (!t)
    t = ShopTexturePosition{T(0, 0, 887, 535),     T(720, 535, 160, 82),  T(438, 535, 438, 192),
                            T(0, 535, 438, 192),   T(0, 727, 448, 200),   T(0, 535, 240, 240),
                            T(0, 928, 358, 76),    T(448, 790, 356, 112), T(448, 902, 356, 112),
                            T(878, 0, 76, 106),    T(878, 106, 76, 106),  T(878, 212, 76, 106),
                            T(878, 318, 76, 106)};
  return *t;
}

engine::Rect ShopTexturePosition::GetIAPLogoRect(int index) {
  // Integer division gives the row: index 5 is column 1, row 1, so its cell starts at 252, 354
  // before scaling.
  return T(static_cast<float>(index % 4 * 252), static_cast<float>(index / 4 * 354), 252, 354);
}

void ShopTexturePosition::ResetForTests() { Slot<ShopTexturePosition>().reset(); }

void AvatarTexturePosition::InitLogosTexturePos() {
  // Two logos to a row: t = 5 starts at 448, 400. The eight cells fill 896 x 800, and the frame
  // and mask cells lie just outside that block.
  for (int t = 0; t < 8; ++t)
    AvatarLogo[static_cast<size_t>(t)] = T(static_cast<float>(t % 2 * 448), static_cast<float>(t / 2 * 200), 448, 200);
}

const AvatarTexturePosition& AvatarTexturePosition::Get() {
  auto& t = Slot<AvatarTexturePosition>();
  if (!t)
    t = AvatarTexturePosition{T(0, 800, 490, 222), T(896, 0, 27, 22), AutoRect::AutoTex(engine::Vector2(448, 200)),
                              AutoRect::AutoTex(engine::Vector2(0, 82))};
  return *t;
}

void AvatarTexturePosition::ResetForTests() {
  Slot<AvatarTexturePosition>().reset();
  // Get does not refill the logos; InitLogosTexturePos has to run again.
  AvatarLogo = {};
}

const StartMenuTexturePosition& StartMenuTexturePosition::Get() {
  auto& t = Slot<StartMenuTexturePosition>();
  if (!t) t = StartMenuTexturePosition{T(0, 0, 960, 640)};
  return *t;
}

void StartMenuTexturePosition::ResetForTests() { Slot<StartMenuTexturePosition>().reset(); }
