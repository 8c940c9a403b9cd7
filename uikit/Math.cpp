#include "uikit/Math.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/TextForm.h"

engine::Rect Math::AddRect(const engine::Rect& a, const engine::Rect& b) {
  return {a.x + b.x, a.y + b.y, a.width + b.width, a.height + b.height};
}

float Math::SignificantFigures(float f, int digitalNum) {
  char buffer[400];
  int n = std::snprintf(buffer, sizeof buffer, "%.10f", static_cast<double>(f));
  if (n <= 0 || n >= static_cast<int>(sizeof buffer)) return f;
  std::string text(buffer, static_cast<size_t>(n));
  size_t point = text.find('.');
  if (point == std::string::npos) return f;  // NaN and infinities
  size_t keep = std::max(point, static_cast<size_t>(std::max(digitalNum, 0)));
  auto value = engine::ParseFloat(text.substr(0, std::min(keep, text.size())));
  return value ? *value : f;
}

bool Math::RandomRate(int rate) { return engine::Random::RangeI(0, 100) < rate; }
