#pragma once
// Small operations that the arena screens and model share.
#include "engine/core/Rect.h"

class Math {
 public:
  // Component by component: (x1 + x2, y1 + y2, w1 + w2, h1 + h2).
  static engine::Rect AddRect(const engine::Rect& rect1, const engine::Rect& rect2);
  // f cut (not rounded) to its first max(integer digits, digitalNum) characters of its shortest
  // single-precision form: with 4, 12.3456 gives 12.3, 0.12345 gives 0.12, 0.45 gives 0.45,
  // 1234.5 gives 1234.
  static float SignificantFigures(float f, int digitalNum);
  // True with a chance of rate percent (0 never, 100 always), from the game's random source.
  static bool RandomRate(int rate);
};
