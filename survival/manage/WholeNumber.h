#pragma once
// How the survival screens write a count of seconds or gold: whole units, halves away from
// zero, with "," between groups of three digits.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/TextForm.h"

// A float past the range of a long long (a stored 3e38) shows as the nearest end; NaN as 0.
inline std::string WholeNumber(float v) {
  if (std::isnan(v)) return engine::FormatGrouped(0);
  constexpr double kEnd = 9.2e18;  // within the range of a long long
  return engine::FormatGrouped(std::llround(std::clamp(static_cast<double>(v), -kEnd, kEnd)));
}
