#include "uikit/AutoRect.h"

#include "engine/render/Screen.h"
#include "uikit/ResolutionConstant.h"

namespace {

bool IsSmall(int w) { return w == 480 || w == 320; }

float& R() { return ResolutionConstant::R; }

}  // namespace

bool AutoRect::KnownWidth() {
  int w = engine::Screen::width();
  return w == 960 || w == 640 || w == 480 || w == 320;
}

void AutoRect::ResetResolution() { R() = IsSmall(engine::Screen::width()) ? 0.5f : 1.0f; }

engine::Rect AutoRect::AutoPos(const engine::Rect& rect) {
  ResetResolution();
  float r = R();
  if (KnownWidth()) return {rect.x * r, rect.y * r, rect.width * r, rect.height * r};
  return {rect.x - 480 + 512, rect.y - 320 + 384, rect.width * r, rect.height * r};
}

engine::Vector2 AutoRect::AutoPos(engine::Vector2 v) {
  if (!KnownWidth()) return {v.x - 480 + 512, v.y - 320 + 384};
  ResetResolution();
  return {v.x * R(), v.y * R()};
}

float AutoRect::AutoX(float x) {
  ResetResolution();
  return KnownWidth() ? x * R() : x - 480 + 512;
}

float AutoRect::AutoY(float y) {
  ResetResolution();
  return KnownWidth() ? y * R() : y - 320 + 384;
}

engine::Vector2 AutoRect::AutoSize(const engine::Rect& rect) {
  ResetResolution();
  return {rect.width, rect.height};
}

engine::Vector2 AutoRect::AutoSize(engine::Vector2 v) {
  ResetResolution();
  return v;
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

engine::Rect AutoRect::AutoValuePos(const engine::Rect& rect) { return AutoTex(rect); }

engine::Vector2 AutoRect::AutoValuePos(engine::Vector2 v) { return AutoTex(v); }

float AutoRect::AutoValue(float x) { return x * R(); }

Platform AutoRect::GetPlatform() {
  int w = engine::Screen::width();
  if (w == 960 || w == 640) return Platform::iPhone4;
  if (IsSmall(w)) return Platform::iPhone3GS;
  return Platform::IPad;
}
