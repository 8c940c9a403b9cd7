#pragma once
// A 4x4 matrix for transforms and projections, stored column-major: element (row, col) is
// m[col * 4 + row]. Points are column vectors, so (a * b) applies b first. A default matrix is
// all zeros; start from identity() for transforms.
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace engine {

struct Matrix4x4 {
  float m[16] = {};

  constexpr Matrix4x4() = default;
  constexpr Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3)
      : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w,
          c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

  static constexpr Matrix4x4 zero() { return {}; }
  static constexpr Matrix4x4 identity() {
    return {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  }

  // Rows and columns 0..3; anything else is logged and reads element (0, 0).
  float& operator()(int row, int col);
  float operator()(int row, int col) const;

  Vector4 GetColumn(int col) const;
  Vector4 GetRow(int row) const;
  void SetColumn(int col, Vector4 v);
  void SetRow(int row, Vector4 v);
  // The translation part (column 3).
  Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
  // The rotation of a TRS matrix, scale removed.
  Quaternion rotation() const;
  // Lengths of the first three columns: the scale of a TRS matrix without shear.
  Vector3 lossyScale() const;
  bool isIdentity() const;

  // The full product with (p, 1), divided by the resulting w when it is not 0.
  Vector3 MultiplyPoint(Vector3 p) const;
  // For affine matrices: rotation, scale and translation, no divide.
  Vector3 MultiplyPoint3x4(Vector3 p) const;
  // Rotation and scale only.
  Vector3 MultiplyVector(Vector3 v) const;

  float determinant() const;
  Matrix4x4 transpose() const;
  // The zero matrix when this one is singular.
  Matrix4x4 inverse() const;
  // False (and result untouched) when this matrix is singular.
  bool TryInverse(Matrix4x4& result) const;

  static Matrix4x4 Translate(Vector3 v);
  static Matrix4x4 Rotate(Quaternion q);
  static Matrix4x4 Scale(Vector3 s);
  // Translation * rotation * scale: scales first, then rotates, then moves.
  static Matrix4x4 TRS(Vector3 pos, Quaternion rot, Vector3 scale);
  void SetTRS(Vector3 pos, Quaternion rot, Vector3 scale) { *this = TRS(pos, rot, scale); }

  // Projections from a view space that looks down -z into OpenGL clip space: x, y and depth
  // each in -1..1 after the divide, depth -1 at the near plane and 1 at the far one.
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                         float zFar);
  static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);
  static Matrix4x4 Frustum(float left, float right, float bottom, float top, float zNear,
                           float zFar);
  // The transform of an object placed at from with its +z towards to (and y as close to up as
  // it can be). Its inverse is the matching view matrix.
  static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up = Vector3::up());

  friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
  friend Vector4 operator*(const Matrix4x4& a, Vector4 v);
  // Column by column, as the vectors compare.
  friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
  friend bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }
};

}  // namespace engine
