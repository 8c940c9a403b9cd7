/*
 * Maps design positions to the screen by one of three rules, chosen from the screen size on every
 * call: scale by R about the origin, shift by (32, 64), or scale down and centre. CurrentFit
 * decides whether the third applies, and the position methods ask it before trying the other two.
 * R is shared process-wide state that most methods rewrite from the width, so it reflects the last
 * such call.
 */
#include "uikit/AutoRect.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "uikit/ResolutionConstant.h"

namespace {

bool IsSmall(int w) { return w == 480 || w == 320; }

float& R() { return ResolutionConstant::R; }

// Where the design lands when its own rule would leave part of it off the screen: scaled down
// to fit (never up) and centred. Screens the rule serves (the known widths, and any other
// screen of at least 992 x 704, which the rule's shift of (32, 64) fits) never fit.
struct Fit {
  bool on = false;
  float scale = 1;
  engine::Vector2 offset;
};

bool FitsWithoutScaling(int w, int h) {
  bool known = w == 960 || w == 640 || w == 480 || w == 320;
  // 960 x 600 fails for its height and 1136 x 640 because 640 is under 704, while 1024 x 768
  // passes. The limits are the design size plus the shift: 960 + 32 and 640 + 64.
  return known ? !(w == 960 && h < 640) : (w >= 992 && h >= 704);
}

Fit CurrentFit() {
  int w = engine::Screen::width(), h = engine::Screen::height();
  Fit fit;
  if (FitsWithoutScaling(w, h) || w <= 0 || h <= 0) return fit;
  fit.on = true;
  // For 800 x 480 this is min(1, 0.83, 0.75) = 0.75, and the offset is (40, 0), which splits the
  // spare 80 pixels of width.
  fit.scale = std::min({1.0f, static_cast<float>(w) / 960.0f, static_cast<float>(h) / 640.0f});
  fit.offset = engine::Vector2((static_cast<float>(w) - 960 * fit.scale) / 2, (static_cast<float>(h) - 640 * fit.scale) / 2);
  return fit;
}

}  // namespace

bool AutoRect::KnownWidth() {
  int w = engine::Screen::width();
  return w == 960 || w == 640 || w == 480 || w == 320;
}

void AutoRect::ResetResolution() { R() = IsSmall(engine::Screen::width()) ? 0.5f : 1.0f; }

engine::Rect AutoRect::AutoPos(const engine::Rect& rect) {
  ResetResolution();
  float r = R();
  if (Fit f = CurrentFit(); f.on)
    return {f.offset.x + rect.x * f.scale, f.offset.y + rect.y * f.scale, rect.width * f.scale, rect.height * f.scale};
  if (KnownWidth()) return {rect.x * r, rect.y * r, rect.width * r, rect.height * r};
  // Moves the design's centre (480, 320) to (512, 384). r is 1 here, since the half-scale widths
  // are known ones and returned above.
  return {rect.x - 480 + 512, rect.y - 320 + 384, rect.width * r, rect.height * r};
}

engine::Vector2 AutoRect::AutoPos(engine::Vector2 v) {
  if (Fit f = CurrentFit(); f.on) {
    ResetResolution();
    return {f.offset.x + v.x * f.scale, f.offset.y + v.y * f.scale};
  }
  if (!KnownWidth()) return {v.x - 480 + 512, v.y - 320 + 384};
  ResetResolution();
  return {v.x * R(), v.y * R()};
}

float AutoRect::AutoX(float x) {
  ResetResolution();
  if (Fit f = CurrentFit(); f.on) return f.offset.x + x * f.scale;
  return KnownWidth() ? x * R() : x - 480 + 512;
}

float AutoRect::AutoY(float y) {
  ResetResolution();
  if (Fit f = CurrentFit(); f.on) return f.offset.y + y * f.scale;
  return KnownWidth() ? y * R() : y - 320 + 384;
}

engine::Vector2 AutoRect::AutoSize(const engine::Rect& rect) {
  ResetResolution();
  float s = CurrentFit().scale;
  return {rect.width * s, rect.height * s};
}

engine::Vector2 AutoRect::AutoSize(engine::Vector2 v) {
  ResetResolution();
  return v * CurrentFit().scale;
}

engine::Rect AutoRect::AutoTex(const engine::Rect& rect) {
  ResetResolution();
  float r = R();
  return {rect.x * r, rect.y * r, rect.width * r, rect.height * r};
}

engine::Vector2 AutoRect::AutoTex(engine::Vector2 v) {
  ResetResolution();
  return {v.x * R(), v.y * R()};
}

engine::Rect AutoRect::AutoValuePos(const engine::Rect& rect) {
  engine::Rect r = AutoTex(rect);
  // R and this scale are never both below 1: a fit arises only at width 960 or at an unknown
  // width, where R is 1.
  float s = CurrentFit().scale;
  return {r.x * s, r.y * s, r.width * s, r.height * s};
}

engine::Vector2 AutoRect::AutoValuePos(engine::Vector2 v) { return AutoTex(v) * CurrentFit().scale; }

// Uses R as the last resetting call left it, while the fit scale is read from the screen now.
float AutoRect::AutoValue(float x) { return x * R() * CurrentFit().scale; }

Platform AutoRect::GetPlatform() {
  int w = engine::Screen::width();
  if (w == 960 || w == 640) return Platform::iPhone4;
  if (IsSmall(w)) return Platform::iPhone3GS;
  return Platform::IPad;
}

bool AutoRect::Fitted(int width, int height) { return width > 0 && height > 0 && !FitsWithoutScaling(width, height); }
