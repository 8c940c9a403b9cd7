/*
 * Builds the map page's atlas cells on first request and returns that same table afterwards, so
 * the scaling AutoTex applies is fixed until ResetForTests empties the slot.
 */
#include "arena/menus/MapUIPosition.h"

#include <optional>

#include "uikit/AutoRect.h"

namespace {

std::optional<MapUITexturePosition>& Slot() {
  static std::optional<MapUITexturePosition> table;
  return table;
}

engine::Rect T(float x, float y, float w, float h) { return AutoRect::AutoTex(engine::Rect(x, y, w, h)); }

}  // namespace

const MapUITexturePosition& MapUITexturePosition::Get() {
  // Values follow the struct's field order, where ShopImg comes before Village, so the fifth cell
  // belongs to the shop.
  if (!Slot())
    Slot() = MapUITexturePosition{T(0, 0, 960, 640),     T(0, 640, 266, 202),  T(266, 640, 164, 244),
                                  T(430, 640, 230, 184), T(430, 824, 204, 192), T(660, 640, 186, 260),
                                  T(864, 640, 66, 70),   T(930, 640, 66, 70),   T(864, 710, 66, 70)};
  return *Slot();
}

void MapUITexturePosition::ResetForTests() { Slot().reset(); }
