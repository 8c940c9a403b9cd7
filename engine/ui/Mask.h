#pragma once
// Clip the elements below them to their own rectangle: headless, that clipping is what the
// pointer can hit (a masked-out part of a scrolled list is not clickable).
#include "engine/scene/Component.h"

namespace engine {

// Clips by the graphic on the same object (the rectangle, headless).
class Mask : public Behaviour {
 public:
  Mask() = default;
  Mask(const Mask&) = default;
  bool showMaskGraphic = true;
};

// Clips by the object's rectangle.
class RectMask2D : public Behaviour {
 public:
  RectMask2D() = default;
  RectMask2D(const RectMask2D&) = default;
};

}  // namespace engine
