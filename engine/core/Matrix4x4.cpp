/*
 * Builds transforms and projections, applies them to points and vectors, and inverts them or takes
 * them apart. Element access by (row, col) is range-checked, while the products and transpose
 * index m directly within fixed loop bounds. Rotate and LookAt are TRS with some parts fixed, so a
 * quaternion is expanded into a matrix in one place. determinant and TryInverse both start from
 * Minors, and inverse wraps TryInverse.
 */
#include "engine/core/Matrix4x4.h"

namespace engine {
namespace {

bool ValidIndex(int row, int col) { return row >= 0 && row < 4 && col >= 0 && col < 4; }

}  // namespace

float& Matrix4x4::operator()(int row, int col) {
  if (!ValidIndex(row, col)) {
    // Names the index at fault, the row first: (2, 9) reports 9, (5, 9) reports 5.
    detail::ReportBadIndex("Matrix4x4", ValidIndex(row, 0) ? col : row);
    return m[0];
  }
  return m[col * 4 + row];
}

float Matrix4x4::operator()(int row, int col) const {
  if (!ValidIndex(row, col)) {
    detail::ReportBadIndex("Matrix4x4", ValidIndex(row, 0) ? col : row);
    return m[0];
  }
  return m[col * 4 + row];
}

Vector4 Matrix4x4::GetColumn(int col) const {
  const Matrix4x4& a = *this;
  return {a(0, col), a(1, col), a(2, col), a(3, col)};
}

Vector4 Matrix4x4::GetRow(int row) const {
  const Matrix4x4& a = *this;
  return {a(row, 0), a(row, 1), a(row, 2), a(row, 3)};
}

// col must be 0..3: with any other value all four writes land on element (0, 0), each logging an
// error.
void Matrix4x4::SetColumn(int col, Vector4 v) {
  for (int r = 0; r < 4; ++r) (*this)(r, col) = v[r];
}

void Matrix4x4::SetRow(int row, Vector4 v) {
  for (int c = 0; c < 4; ++c) (*this)(row, c) = v[c];
}

// Normalising the columns takes out their lengths but not their signs, so a mirroring scale stays
// in the axes handed to FromAxes.
Quaternion Matrix4x4::rotation() const {
  Vector3 c0 = Vector3(GetColumn(0)).normalized();
  Vector3 c1 = Vector3(GetColumn(1)).normalized();
  Vector3 c2 = Vector3(GetColumn(2)).normalized();
  return Quaternion::FromAxes(c0, c1, c2);
}

// Lengths carry no sign: a scale of -2 reads back as 2.
Vector3 Matrix4x4::lossyScale() const {
  return {Vector3(GetColumn(0)).magnitude(), Vector3(GetColumn(1)).magnitude(),
          Vector3(GetColumn(2)).magnitude()};
}

bool Matrix4x4::isIdentity() const { return *this == identity(); }

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  const Matrix4x4& a = *this;
  Vector3 r(a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
            a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3));
  float w = a(3, 0) * p.x + a(3, 1) * p.y + a(3, 2) * p.z + a(3, 3);
  // w is 1 for an affine matrix, so the divide changes nothing there. Under Perspective w is -p.z,
  // so a point at z = -5 is divided by 5.
  return w != 0 ? r / w : r;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  const Matrix4x4& a = *this;
  return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
          a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
          a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// Leaves out column 3, as if w were 0, so a translation does not move a direction.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  const Matrix4x4& a = *this;
  return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z,
          a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
          a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

namespace {

// The 2x2 minors of the top two rows (s) and the bottom two rows (c) of a, from which both
// the determinant and the adjugate follow.
struct Minors {
  float s0, s1, s2, s3, s4, s5, c0, c1, c2, c3, c4, c5;

  explicit Minors(const Matrix4x4& a) {
    // Indices 0 to 5 stand for the column pairs 01, 02, 03, 12, 13 and 23, in s and c alike.
    s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
    s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
    s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
    s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
    s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
    s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
    c5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
    c4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
    c3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
    c2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
    c1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
    c0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
  }
  float Determinant() const {
    // Each s meets the c of the two columns it does not use, so the indices in every product add
    // up to 5.
    return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
  }
};

}  // namespace

float Matrix4x4::determinant() const { return Minors(*this).Determinant(); }

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 t;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) t.m[r * 4 + c] = m[c * 4 + r];
  return t;
}

bool Matrix4x4::TryInverse(Matrix4x4& result) const {
  const Matrix4x4& a = *this;
  Minors n(a);
  float det = n.Determinant();
  // The negated comparison also turns away NaN, for which every comparison is false. Only an exact
  // 0 counts as singular; a tiny determinant still goes through.
  if (det == 0 || !(Mathf::Abs(det) < Mathf::Infinity)) return false;
  float k = 1.0f / det;
  // Filled apart from result, so that a matrix can be inverted into itself: a still refers to this
  // matrix while the entries are computed.
  Matrix4x4 b;
  // Each entry is a cofactor with row and column swapped, over the determinant. Columns 0 and 1
  // use the c minors, 2 and 3 the s minors. For a diagonal of 2, 2, 2, 1: s0 = 4, c5 = 2, the
  // determinant is 8, and this entry is 2 * 2 / 8 = 0.5.
  b(0, 0) = (a(1, 1) * n.c5 - a(1, 2) * n.c4 + a(1, 3) * n.c3) * k;
  b(0, 1) = (-a(0, 1) * n.c5 + a(0, 2) * n.c4 - a(0, 3) * n.c3) * k;
  b(0, 2) = (a(3, 1) * n.s5 - a(3, 2) * n.s4 + a(3, 3) * n.s3) * k;
  b(0, 3) = (-a(2, 1) * n.s5 + a(2, 2) * n.s4 - a(2, 3) * n.s3) * k;
  b(1, 0) = (-a(1, 0) * n.c5 + a(1, 2) * n.c2 - a(1, 3) * n.c1) * k;
  b(1, 1) = (a(0, 0) * n.c5 - a(0, 2) * n.c2 + a(0, 3) * n.c1) * k;
  b(1, 2) = (-a(3, 0) * n.s5 + a(3, 2) * n.s2 - a(3, 3) * n.s1) * k;
  b(1, 3) = (a(2, 0) * n.s5 - a(2, 2) * n.s2 + a(2, 3) * n.s1) * k;
  b(2, 0) = (a(1, 0) * n.c4 - a(1, 1) * n.c2 + a(1, 3) * n.c0) * k;
  b(2, 1) = (-a(0, 0) * n.c4 + a(0, 1) * n.c2 - a(0, 3) * n.c0) * k;
  b(2, 2) = (a(3, 0) * n.s4 - a(3, 1) * n.s2 + a(3, 3) * n.s0) * k;
  b(2, 3) = (-a(2, 0) * n.s4 + a(2, 1) * n.s2 - a(2, 3) * n.s0) * k;
  b(3, 0) = (-a(1, 0) * n.c3 + a(1, 1) * n.c1 - a(1, 2) * n.c0) * k;
  b(3, 1) = (a(0, 0) * n.c3 - a(0, 1) * n.c1 + a(0, 2) * n.c0) * k;
  b(3, 2) = (-a(3, 0) * n.s3 + a(3, 1) * n.s1 - a(3, 2) * n.s0) * k;
  b(3, 3) = (a(2, 0) * n.s3 - a(2, 1) * n.s1 + a(2, 2) * n.s0) * k;
  result = b;
  return true;
}

Matrix4x4 Matrix4x4::inverse() const {
  Matrix4x4 result;
  // The return value can be ignored because a failure leaves result at its initial zeros.
  TryInverse(result);
  return result;
}

Matrix4x4 Matrix4x4::Translate(Vector3 v) {
  Matrix4x4 r = identity();
  r(0, 3) = v.x;
  r(1, 3) = v.y;
  r(2, 3) = v.z;
  return r;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) { return TRS(Vector3::zero(), q, Vector3::one()); }

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
  Matrix4x4 r;
  r(0, 0) = s.x;
  r(1, 1) = s.y;
  r(2, 2) = s.z;
  // Without this 1 a transformed point would get w = 0, and Translate * Scale would lose its
  // translation.
  r(3, 3) = 1;
  return r;
}

// q must have unit length, or the rotation part is distorted. Each braced group is a column,
// scaled by one component of s, which is what makes the scale apply first. For 90 degrees about z,
// zz and wz are both 0.5, so the first column is (0, 1, 0) and x turns into y.
Matrix4x4 Matrix4x4::TRS(Vector3 pos, Quaternion q, Vector3 s) {
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  return {{(1 - 2 * (yy + zz)) * s.x, 2 * (xy + wz) * s.x, 2 * (xz - wy) * s.x, 0},
          {2 * (xy - wz) * s.y, (1 - 2 * (xx + zz)) * s.y, 2 * (yz + wx) * s.y, 0},
          {2 * (xz + wy) * s.z, 2 * (yz - wx) * s.z, (1 - 2 * (xx + yy)) * s.z, 0},
          {pos.x, pos.y, pos.z, 1}};
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
  Matrix4x4 r = identity();
  // Opposite bounds must differ, as their differences are divisors. With left 0 and right 800, x =
  // 0 maps to -1 and x = 800 to 2 - 1 = 1.
  r(0, 0) = 2.0f / (right - left);
  r(1, 1) = 2.0f / (top - bottom);
  r(2, 2) = -2.0f / (zFar - zNear);
  r(0, 3) = -(right + left) / (right - left);
  r(1, 3) = -(top + bottom) / (top - bottom);
  r(2, 3) = -(zFar + zNear) / (zFar - zNear);
  return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
  // The angle is the vertical one, since only x is divided by aspect. 90 degrees gives cot = 1.
  float cot = 1.0f / Mathf::Tan(fovDeg * Mathf::Deg2Rad * 0.5f);
  Matrix4x4 r;
  r(0, 0) = cot / aspect;
  r(1, 1) = cot;
  // With zNear 1 and zFar 3 these two are -2 and -3: z = -1 gives -1 over w = 1, and z = -3 gives
  // 3 over w = 3, so depth runs from -1 to 1.
  r(2, 2) = (zFar + zNear) / (zNear - zFar);
  r(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
  // Copies -z into w, so that the later divide shrinks things with distance.
  r(3, 2) = -1;
  return r;
}

Matrix4x4 Matrix4x4::Frustum(float left, float right, float bottom, float top, float zNear,
                             float zFar) {
  Matrix4x4 r;
  r(0, 0) = 2.0f * zNear / (right - left);
  r(1, 1) = 2.0f * zNear / (top - bottom);
  // The off-centre terms sit in column 2, not column 3 as in Ortho: multiplied by z, they remain a
  // constant shift after the divide by -z. They are 0 for symmetric bounds.
  r(0, 2) = (right + left) / (right - left);
  r(1, 2) = (top + bottom) / (top - bottom);
  r(2, 2) = (zFar + zNear) / (zNear - zFar);
  r(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
  r(3, 2) = -1;
  return r;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
  return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += a.m[k * 4 + row] * b.m[col * 4 + k];
      r.m[col * 4 + row] = sum;
    }
  return r;
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
  Vector4 r;
  for (int row = 0; row < 4; ++row)
    r[row] = a.m[row] * v.x + a.m[4 + row] * v.y + a.m[8 + row] * v.z + a.m[12 + row] * v.w;
  return r;
}

// Any tolerance comes from the Vector4 comparison, and isIdentity inherits it.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int c = 0; c < 4; ++c)
    if (a.GetColumn(c) != b.GetColumn(c)) return false;
  return true;
}

}  // namespace engine
