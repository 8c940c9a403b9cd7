/*
 * Does colour arithmetic in floats and stores the result in bytes when a compact form is wanted.
 * Color carries values outside 0..1 through its operators unchanged; the limits are applied when
 * it becomes a Color32. The two types convert into each other implicitly, and the byte type blends
 * through floats before it is cut back to bytes.
 */
#pragma once
// Colours with float components (normally 0..1, not clamped) and their 8-bit form.
#include <cstdint>

#include "engine/core/Mathf.h"
#include "engine/core/Vector4.h"

namespace engine {

struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  // The default is opaque black, because alpha starts at 1; clear() is the variant with alpha 0.
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_) : r(r_), g(g_), b(b_), a(1) {}
  constexpr Color(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
  // Explicit in both directions, so a vector never turns into a colour unnoticed in an overload or
  // an assignment.
  explicit constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
  explicit constexpr operator Vector4() const { return {r, g, b, a}; }

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  // Green is 235/255 and blue 4/255, so as a Color32 this is 255, 235, 4.
  static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
  static constexpr Color cyan() { return {0, 1, 1, 1}; }
  static constexpr Color magenta() { return {1, 0, 1, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color grey() { return gray(); }

  // 0..3 are r, g, b, a; any other index is logged and reads r.
  float& operator[](int i) {
    switch (i) {
      case 1: return g;
      case 2: return b;
      case 3: return a;
      case 0: return r;
      default: detail::ReportBadIndex("Color", i); return r;
    }
  }
  float operator[](int i) const {
    switch (i) {
      case 1: return g;
      case 2: return b;
      case 3: return a;
      case 0: return r;
      default: detail::ReportBadIndex("Color", i); return r;
    }
  }

  // Perceived brightness.
  constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  constexpr float maxColorComponent() const { return Mathf::Max({r, g, b}); }

  // A t outside 0..1 extrapolates: from 0.2 to 0.6 at t = 1.5 gives 0.8.
  static constexpr Color LerpUnclamped(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
  }
  static constexpr Color Lerp(Color x, Color y, float t) {
    return LerpUnclamped(x, y, Mathf::Clamp01(t));
  }

  // The operators treat alpha like the other components: white() + white() has alpha 2, and
  // scaling by 0.5 halves the opacity too.
  friend constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
  }
  friend constexpr Color operator-(Color x, Color y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
  }
  friend constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  friend constexpr Color operator*(Color x, float d) {
    return {x.r * d, x.g * d, x.b * d, x.a * d};
  }
  friend constexpr Color operator*(float d, Color x) { return x * d; }
  friend constexpr Color operator/(Color x, float d) {
    return {x.r / d, x.g / d, x.b / d, x.a / d};
  }
  // Exact float comparison without tolerance, so results of different calculations may differ in
  // the last bit, and a NaN component makes a colour unequal to itself.
  friend constexpr bool operator==(Color x, Color y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
  }
  friend constexpr bool operator!=(Color x, Color y) { return !(x == y); }
};

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 255;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_)
      : r(r_), g(g_), b(b_), a(a_) {}
  // Each component clamped to 0..1, times 255, rounded (halves to even).
  Color32(Color c)
      : r(Channel(c.r)), g(Channel(c.g)), b(Channel(c.b)), a(Channel(c.a)) {}
  // Dividing by 255 maps 255 to exactly 1. Converting back through Channel restores the same byte,
  // as the rounding there absorbs the float error.
  constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

  // Components blend as floats and are truncated, not rounded.
  static Color32 LerpUnclamped(Color32 x, Color32 y, float t) {
    return {Blend(x.r, y.r, t), Blend(x.g, y.g, t), Blend(x.b, y.b, t), Blend(x.a, y.a, t)};
  }
  static Color32 Lerp(Color32 x, Color32 y, float t) {
    return LerpUnclamped(x, y, Mathf::Clamp01(t));
  }

  friend constexpr bool operator==(Color32 x, Color32 y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
  }
  friend constexpr bool operator!=(Color32 x, Color32 y) { return !(x == y); }

 private:
  // The clamp comes first so that the rounded value fits a byte. For example 0.5 gives 127.5,
  // which rounds to the even 128, and 3.0 gives 255.
  static uint8_t Channel(float v) {
    return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f));
  }
  static uint8_t Blend(uint8_t from, uint8_t to, float t) {
    // The subtraction is done in int, so blending downwards works: 200 to 100 at t = 0.25 is 200 -
    // 25 = 175.
    float v = from + (to - from) * t;
    if (!(v > 0)) return 0;  // also NaN
    // The upper limit matters for an unclamped t: 0 to 200 at t = 2 is 400, stored as 255. The
    // cast drops the fraction, so 0 to 255 at t = 0.5 gives 127.
    return static_cast<uint8_t>(Mathf::Min(v, 255.0f));
  }
};

}  // namespace engine
