#pragma once
// How the survival screens write a count of seconds or gold: whole units, halves away from
// zero, with "," between groups of three digits.
#include <cmath>
#include <string>

inline std::string WholeNumber(float v) {
  std::string digits = std::to_string(std::llround(static_cast<double>(v)));
  const size_t first = digits[0] == '-' ? 1 : 0;
  for (size_t at = digits.size(); at > first + 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}
