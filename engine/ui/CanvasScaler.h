#pragma once
// Sets its canvas's scale from the screen size: a constant factor, or the ratio of the screen
// to a reference resolution (blending width and height by matchWidthOrHeight, in log space).
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class CanvasScaler : public Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  CanvasScaler() = default;
  CanvasScaler(const CanvasScaler&) = default;

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;  // ConstantPixelSize
  Vector2 referenceResolution = Vector2(800, 600);
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;  // 0 width, 1 height
  float referencePixelsPerUnit = 100;

  // The scale for a screen of that size.
  float ScaleFor(float screenWidth, float screenHeight) const;
};

}  // namespace engine
