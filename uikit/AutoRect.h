#pragma once
// Conversions from the 960 x 640 design space to screen pixels, by the screen width W at the
// moment of the call. On the known widths (960, 640, 480, 320) the design is scaled about the
// screen origin by ResolutionConstant::R; on any other width R is 1 and design positions move by
// (+32, +64), as if the screen were 1024 x 768. Most operations first reset R from W (see each).
// Where those rules would leave part of the design off the screen (960 wide but less than 640
// high; another width under 992 or a height under 704, as 800 x 480 and 1136 x 640), the design
// is instead scaled down to fit and centred: positions, control sizes, display sizes and
// lengths follow that scale (atlas rectangles do not), so every control stays on the screen.
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

// The screen classes, named after the devices whose widths the rules single out.
enum class Platform { iPhone3GS = 0, iPhone4 = 1, IPad = 2 };

class AutoRect {
 public:
  // R = 0.5 when W is 480 or 320, else 1.
  static void ResetResolution();

  // Design positions and control rectangles. Resets R; width and height are scaled by R.
  static engine::Rect AutoPos(const engine::Rect& rect);
  // Resets R only on a known width; elsewhere R is left as it is.
  static engine::Vector2 AutoPos(engine::Vector2 v);
  static float AutoX(float x);  // resets R
  static float AutoY(float y);  // resets R
  // Display sizes of quads: the size unscaled on every width. Resets R.
  static engine::Vector2 AutoSize(const engine::Rect& rect);
  static engine::Vector2 AutoSize(engine::Vector2 v);
  // Atlas rectangles and sizes: every value times R. Resets R.
  static engine::Rect AutoTex(const engine::Rect& rect);
  static engine::Vector2 AutoTex(engine::Vector2 v);
  // Lengths and offsets that scale but never shift. Resets R.
  static engine::Rect AutoValuePos(const engine::Rect& rect);
  static engine::Vector2 AutoValuePos(engine::Vector2 v);
  // x times the current R, without a reset.
  static float AutoValue(float x);
  // Whether the design is fitted to a screen of that size (see above) rather than placed by
  // the rules of its width.
  static bool Fitted(int width, int height);
  // W 960 or 640: iPhone4; 480 or 320: iPhone3GS; else IPad. No side effect.
  static Platform GetPlatform();

 private:
  static bool KnownWidth();
};
