#include "uikit/Math.h"

#include <algorithm>
#include <charconv>
#include <system_error>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/TextForm.h"

engine::Rect Math::AddRect(const engine::Rect& a, const engine::Rect& b) {
  return {a.x + b.x, a.y + b.y, a.width + b.width, a.height + b.height};
}

float Math::SignificantFigures(float f, int digitalNum) {
  // The float's own shortest digits, as the platform shows a single: 0.45f reads "0.45", not
  // the "0.4499999881" of its widening to double.
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, f, std::chars_format::fixed);
  if (error != std::errc()) return f;
  std::string text(buffer, end);
  size_t point = text.find('.');
  if (point == std::string::npos) return f;  // whole numbers, NaN and infinities
  size_t keep = std::max(point, static_cast<size_t>(std::max(digitalNum, 0)));
  auto value = engine::ParseFloat(text.substr(0, std::min(keep, text.size())));
  return value ? *value : f;
}

bool Math::RandomRate(int rate) { return engine::Random::RangeI(0, 100) < rate; }
