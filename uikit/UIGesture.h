#pragma once
// Angle helpers shared by the gesture controls.
#include <cmath>

#include "engine/core/Vector2.h"

namespace uikit_gesture {

inline constexpr float kTwoPi = 6.2831855f;
inline constexpr float kPi = 3.1415927f;

// The direction of v in [0, 2pi), counter-clockwise from +x.
inline float Angle(engine::Vector2 v) {
  float a = std::atan2(v.y, v.x);
  if (a < 0) a += kTwoPi;
  return a;
}

}  // namespace uikit_gesture
