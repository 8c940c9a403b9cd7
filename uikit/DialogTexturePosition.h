#pragma once
// Named rectangles of the shared "Dialog" atlas, scaled by the sprite scale on first use (see
// ButtonsTexturePosition).
#include "engine/core/Rect.h"

class DialogTexturePosition {
 public:
  static const engine::Rect& Dialog();
  static const engine::Rect& TextBox();

  static void ResetForTests();
};
