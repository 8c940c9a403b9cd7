#pragma once
// The opaque font colours of the arena's sprite screens and dialogs.
#include "engine/core/Color.h"

namespace Dunmarsh {

struct ColorName {
  static constexpr engine::Color fontColor_darkred{145 / 255.0f, 12 / 255.0f, 11 / 255.0f, 1};
  static constexpr engine::Color fontColor_red{252 / 255.0f, 52 / 255.0f, 3 / 255.0f, 1};
  static constexpr engine::Color fontColor_yellow{255 / 255.0f, 219 / 255.0f, 34 / 255.0f, 1};
  static constexpr engine::Color fontColor_orange{202 / 255.0f, 135 / 255.0f, 21 / 255.0f, 1};
  static constexpr engine::Color fontColor_darkorange{154 / 255.0f, 107 / 255.0f, 26 / 255.0f, 1};
};

}  // namespace Dunmarsh
