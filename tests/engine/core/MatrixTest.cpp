/*
 * Checks Matrix4x4 against hand-worked results: storage layout, composing and taking apart
 * transforms, inversion, projections and LookAt. Most checks push a point or direction through a
 * matrix and compare where it lands, which shows mistakes in order or handedness that element
 * comparisons would hide. Whole matrices are compared by NearMatrix where two routes should give
 * the same one.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/MathAsserts.h"

namespace engine {
namespace {

using mathtest::Near;
using mathtest::SameRotation;

// The tolerance is absolute for each element, so a large translation is held as tightly as a
// rotation term.
bool NearMatrix(const Matrix4x4& a, const Matrix4x4& b, float tolerance) {
  for (int i = 0; i < 16; ++i)
    if (Mathf::Abs(a.m[i] - b.m[i]) > tolerance) return false;
  return true;
}

TEST(Matrix4x4, IsColumnMajorWithTranslationInColumnThree) {
  Matrix4x4 t = Matrix4x4::Translate(Vector3(1, 2, 3));
  // The flat index is row + 4 * column, so x of column 3 sits at 12.
  EXPECT_EQ(t.m[12], 1);
  EXPECT_EQ(t.m[13], 2);
  EXPECT_EQ(t.m[14], 3);
  EXPECT_EQ(t(0, 3), 1);
  EXPECT_EQ(t(3, 3), 1);
  EXPECT_EQ(t.GetColumn(3), Vector4(1, 2, 3, 1));
  // The trailing 1 is the x translation; a transposed layout would put it in the column instead.
  EXPECT_EQ(t.GetRow(0), Vector4(1, 0, 0, 1));
  EXPECT_EQ(Matrix4x4().m[0], 0);  // a default matrix is zero
  EXPECT_TRUE(Matrix4x4::identity().isIdentity());
}

TEST(Matrix4x4, TrsScalesThenRotatesThenMoves) {
  Vector3 pos(5, -1, 2);
  Quaternion rot = Quaternion::Euler(0, 90, 0);
  Matrix4x4 m = Matrix4x4::TRS(pos, rot, Vector3(2, 3, 4));
  // (0, 0, 1) scaled to (0, 0, 4), turned to (4, 0, 0), moved.
  EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::forward()), Vector3(9, -1, 2)));
  // The bottom row of a TRS matrix is (0, 0, 0, 1), so the divide by w changes nothing and both
  // point versions agree. MultiplyVector below leaves the translation out.
  EXPECT_TRUE(Near(m.MultiplyPoint(Vector3::forward()), Vector3(9, -1, 2)));
  EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward()), Vector3(4, 0, 0)));
  EXPECT_TRUE(Near(m.GetPosition(), pos));
  EXPECT_TRUE(SameRotation(m.rotation(), rot));
  EXPECT_TRUE(Near(m.lossyScale(), Vector3(2, 3, 4)));
  // Rotation keeps volume, so the determinant is just 2 * 3 * 4.
  EXPECT_NEAR(m.determinant(), 24, 1e-3f);
  // The rightmost factor acts first: scale, then rotate, then move.
  Matrix4x4 product = Matrix4x4::Translate(pos) * Matrix4x4::Rotate(rot) *
                      Matrix4x4::Scale(Vector3(2, 3, 4));
  EXPECT_TRUE(NearMatrix(product, m, 1e-5f));
}

TEST(Matrix4x4, InverseUndoesTheTransform) {
  Matrix4x4 m = Matrix4x4::TRS(Vector3(3, -7, 11), Quaternion::Euler(20, -135, 65),
                               Vector3(0.5f, 2, 1.5f));
  EXPECT_TRUE(NearMatrix(m * m.inverse(), Matrix4x4::identity(), 1e-5f));
  EXPECT_TRUE(NearMatrix(m.inverse() * m, Matrix4x4::identity(), 1e-5f));
  // A general matrix with a projective row too.
  Matrix4x4 g({2, 1, 0, 1}, {0, 3, 1, 0}, {1, 0, 4, 2}, {0, 2, 1, 5});
  EXPECT_TRUE(NearMatrix(g * g.inverse(), Matrix4x4::identity(), 1e-5f));
  EXPECT_NEAR(g.determinant(), g.transpose().determinant(), 1e-3f);
  // These mirrored entries of g are 1 and 0, so a transpose that did nothing would fail.
  EXPECT_EQ(g.transpose()(0, 1), g(1, 0));
}

TEST(Matrix4x4, SingularMatrixHasNoInverse) {
  // Scaling y by 0 flattens space; the determinant is 0 and the lost heights can't be recovered.
  Matrix4x4 flat = Matrix4x4::Scale(Vector3(1, 0, 1));
  Matrix4x4 out = Matrix4x4::identity();
  EXPECT_FALSE(flat.TryInverse(out));
  // A failed TryInverse leaves its output alone. Starting from identity, not zero, makes any write
  // visible. inverse() has no flag to return and signals the same case with a zero matrix.
  EXPECT_TRUE(out.isIdentity());
  EXPECT_EQ(flat.inverse(), Matrix4x4::zero());
}

TEST(Matrix4x4, PerspectiveMapsTheFrustumToClipSpace) {
  float n = 0.3f, f = 100, aspect = 2;
  Matrix4x4 p = Matrix4x4::Perspective(90, aspect, n, f);
  // View space looks down -z, so the near plane is at z = -n. After the divide by w, depth runs
  // from -1 at near to 1 at far.
  EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(0, 0, -n)), Vector3(0, 0, -1), 1e-4f));
  EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(0, 0, -f)), Vector3(0, 0, 1), 1e-4f));
  // 90 degrees vertically: at distance 10 the top edge is 10 up, the side edge 20 across.
  Vector3 corner = p.MultiplyPoint(Vector3(20, 10, -10));
  EXPECT_NEAR(corner.x, 1, 1e-4f);
  EXPECT_NEAR(corner.y, 1, 1e-4f);
  // Multiplying a Vector4 skips the divide, which exposes w: it is -z, the distance in front of
  // the eye.
  Vector4 clip = p * Vector4(0, 0, -10, 1);
  EXPECT_NEAR(clip.w, 10, 1e-4f);
}

TEST(Matrix4x4, OrthoMapsTheBoxToClipSpace) {
  Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -3, 3, 1, 11);
  EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(-4, -3, -1)), Vector3(-1, -1, -1)));
  EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(4, 3, -11)), Vector3(1, 1, 1)));
  // -6 is halfway between the planes at -1 and -11, so it maps to depth 0. Depth is linear here,
  // unlike in the perspective case.
  EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(0, 0, -6)), Vector3(0, 0, 0)));
  // 400 of 800 is the middle, 0; 150 of 600 is a quarter of the way up, -1 + 2 * 0.25 = -0.5.
  EXPECT_TRUE(Near(Matrix4x4::Ortho(0, 800, 0, 600, -1, 1).MultiplyPoint(Vector3(400, 150, 0)),
                   Vector3(0, -0.5f, 0)));
}

TEST(Matrix4x4, LookAtPlacesAnObjectFacingItsTarget) {
  // The matrix takes local space to world space, like an object's transform, with local +z towards
  // the target. It is not a view matrix; its inverse, used last, brings the target to 10 units
  // straight ahead.
  Matrix4x4 m = Matrix4x4::LookAt(Vector3(0, 0, -10), Vector3(10, 0, -10));
  EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward()), Vector3::right()));
  EXPECT_TRUE(Near(m.MultiplyPoint(Vector3::zero()), Vector3(0, 0, -10)));
  EXPECT_TRUE(Near(m.inverse().MultiplyPoint(Vector3(10, 0, -10)), Vector3(0, 0, 10), 1e-4f));
}

}  // namespace
}  // namespace engine
