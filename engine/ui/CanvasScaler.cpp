/*
 * Turns a screen size into one scale factor, first by uiScaleMode and then, for
 * ScaleWithScreenSize, by how the two screen-to-reference ratios are combined.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/render/Screen.h"

namespace engine {

float CanvasScaler::ScaleFor(float screenWidth, float screenHeight) const {
  switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
      return scaleFactor;
    case ScaleMode::ConstantPhysicalSize:
      return Screen::dpi() / 96.0f;
    case ScaleMode::ScaleWithScreenSize:
      break;
  }
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  float sx = screenWidth / referenceResolution.x;
  float sy = screenHeight / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand: return Mathf::Min(sx, sy);
    case ScreenMatchMode::Shrink: return Mathf::Max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight: break;
  }
  float t = Mathf::Clamp01(matchWidthOrHeight);
  // Blending logarithms lets doubling and halving cancel out: with sx 2, sy 0.5 and t 0.5 the
  // result is 1, where a plain average would give 1.25.
  float logScale = std::log2(sx) + (std::log2(sy) - std::log2(sx)) * t;
  return std::exp2(logScale);
}

}  // namespace engine
