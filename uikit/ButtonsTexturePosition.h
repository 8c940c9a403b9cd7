#pragma once
// Named rectangles and sizes of the shared "Buttons" atlas. The values are scaled by the sprite
// scale once, on the first call of any of them, so the screen size must be known by then (the
// half-size atlas then holds them at half size).
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

class ButtonsTexturePosition {
 public:
  static const engine::Rect& ButtonNormal();
  static const engine::Rect& ButtonPressed();
  static const engine::Rect& SoundButtonNormal();
  static const engine::Rect& SoundButtonPressed();
  static const engine::Rect& Label();
  static const engine::Vector2& MiddleSizeButton();
  static const engine::Vector2& SmallSizeButton();
  static const engine::Vector2& TinySizeButton();
  static const engine::Vector2& LargeLabelSize();
  static const engine::Rect& Day();

  // The ammunition logo of weapon type `index`: a row of 44 x 52 cells at y 308, scaled at each
  // call. Type 7 uses no ammunition and gets the empty rectangle.
  static engine::Rect GetBulletsLogoRect(int index);

  // Computes the table again on its next use (tests).
  static void ResetForTests();
};
