#pragma once
// A rotation as a unit quaternion (x, y, z, w). In the engine's left-handed space a positive
// angle about an axis turns clockwise when seen from the axis's tip: a quarter turn about y
// takes forward to right, about x takes forward to down, about z takes right to up.
// Euler angles are degrees, applied roll (z), then pitch (x), then yaw (y).
#include "engine/core/Mathf.h"
#include "engine/core/Vector3.h"

namespace engine {

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

  // 0..3 are x, y, z, w; any other index is logged and reads x.
  float& operator[](int i);
  float operator[](int i) const;
  void Set(float newX, float newY, float newZ, float newW) {
    x = newX; y = newY; z = newZ; w = newW;
  }

  // Each angle in [0, 360); pitch comes out in [0, 90] or [270, 360).
  Vector3 eulerAngles() const;
  void SetEulerAngles(Vector3 euler);
  void SetEulerAngles(float ex, float ey, float ez) { SetEulerAngles(Vector3(ex, ey, ez)); }

  Quaternion normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }
  // Unit length; a zero quaternion becomes the identity.
  static Quaternion Normalize(Quaternion q);

  // Rotation of roll z about forward, then pitch x about right, then yaw y about up (degrees).
  static Quaternion Euler(float ex, float ey, float ez);
  static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
  // A zero axis gives the identity.
  static Quaternion AngleAxis(float angleDeg, Vector3 axis);
  // Angle in degrees in [0, 360]; the identity gives 0 about right.
  void ToAngleAxis(float& angleDeg, Vector3& axis) const;
  // The shortest rotation taking from's direction to to's; zero vectors give the identity.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  void SetFromToRotation(Vector3 from, Vector3 to) { *this = FromToRotation(from, to); }
  // The rotation whose forward is along forward and whose up is as close to up as it can be.
  // A zero forward gives the identity; an up along forward falls back to the shortest turn
  // from the world forward.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
  // The rotation that takes the world axes to these orthonormal axes.
  static Quaternion FromAxes(Vector3 right, Vector3 up, Vector3 forward);
  void SetLookRotation(Vector3 forward, Vector3 up = Vector3::up()) {
    *this = LookRotation(forward, up);
  }

  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  // Blends the components the short way round and normalises: cheaper than Slerp.
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  // Turns from towards to by at most maxDegreesDelta (negative turns away).
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
  static Quaternion Inverse(Quaternion q);
  // Angle in degrees between two rotations, in [0, 180].
  static float Angle(Quaternion a, Quaternion b);
  static constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }

  // (a * b) applied to v is a applied to (b applied to v).
  friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  Quaternion& operator*=(Quaternion b) { return *this = *this * b; }
  // Rotates the vector.
  friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    Vector3 u(q.x, q.y, q.z);
    Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
  }
  // Same rotation: q and -q are equal.
  friend constexpr bool operator==(Quaternion a, Quaternion b) {
    return Mathf::Abs(Dot(a, b)) > 1.0f - 1e-6f;
  }
  friend constexpr bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }
};

}  // namespace engine
