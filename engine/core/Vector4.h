/*
 * Provides a plain four-float value with component-wise arithmetic, blending and tolerant
 * comparison. It converts implicitly to and from the smaller vectors, so it can be passed where
 * they are expected, at the cost of silently losing components. Lengths, dot products and equality
 * count w like the other three components.
 */
#pragma once
// A 4-component vector (homogeneous points, matrix columns, shader parameters).
// Equality is approximate (squared distance below 1e-10).
#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  // w becomes 0, which in homogeneous use means a direction; a point needs the four-argument form
  // with w = 1.
  constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0) {}
  // Smaller vectors fill the missing components with 0; going back drops them.
  constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z), w(0) {}
  constexpr Vector4(Vector2 v) : x(v.x), y(v.y), z(0), w(0) {}
  // Drops w without dividing by it: (2, 4, 6, 2) gives (2, 4, 6), not (1, 2, 3).
  constexpr operator Vector3() const { return {x, y, z}; }
  constexpr operator Vector2() const { return {x, y}; }

  static constexpr Vector4 zero() { return {0, 0, 0, 0}; }
  static constexpr Vector4 one() { return {1, 1, 1, 1}; }

  // 0..3 are x, y, z, w; any other index is logged and reads x.
  float& operator[](int i) {
    switch (i) {
      case 1: return y;
      case 2: return z;
      case 3: return w;
      case 0: return x;
      // The reference is to x itself, so writing through a bad index changes x.
      default: detail::ReportBadIndex("Vector4", i); return x;
    }
  }
  float operator[](int i) const {
    switch (i) {
      case 1: return y;
      case 2: return z;
      case 3: return w;
      case 0: return x;
      default: detail::ReportBadIndex("Vector4", i); return x;
    }
  }

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
  // Unit length, or zero when the magnitude is below 1e-5.
  Vector4 normalized() const {
    float mag = magnitude();
    // The threshold keeps tiny lengths out of the division. A NaN length fails the comparison too
    // and gives zero.
    return mag > 1e-5f ? Vector4(x / mag, y / mag, z / mag, w / mag) : zero();
  }
  void Normalize() { *this = normalized(); }

  constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }

  static constexpr float Dot(Vector4 a, Vector4 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
  // t outside 0 to 1 extrapolates: from 2 to 6 at t = 1.5 gives 8.
  static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
            a.w + (b.w - a.w) * t};
  }
  static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  // Component-wise product under a name of its own; operator* here takes only a vector and a
  // float.
  static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
  // Chosen per component, so the result may equal neither argument: x and y of (1, 5) and (3, 2)
  // give (1, 2).
  static constexpr Vector4 Min(Vector4 a, Vector4 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z),
            Mathf::Min(a.w, b.w)};
  }
  static constexpr Vector4 Max(Vector4 a, Vector4 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z),
            Mathf::Max(a.w, b.w)};
  }

  friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
  }
  friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
  }
  friend constexpr Vector4 operator*(Vector4 a, float d) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
  }
  friend constexpr Vector4 operator*(float d, Vector4 a) { return a * d; }
  friend constexpr Vector4 operator/(Vector4 a, float d) {
    return {a.x / d, a.y / d, a.z / d, a.w / d};
  }
  // An x difference of 0.000005 squares to 2.5e-11 and counts as equal; 0.00002 squares to 4e-10
  // and does not. Equality is therefore not transitive. A NaN component makes vectors unequal,
  // even to themselves, and so does an infinite one, since infinity minus infinity is NaN.
  friend constexpr bool operator==(Vector4 a, Vector4 b) { return (a - b).sqrMagnitude() < 1e-10f; }
  friend constexpr bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }
};

}  // namespace engine
