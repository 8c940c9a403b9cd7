/*
 * Checks vector arithmetic in two, three and four dimensions: products, angles, projections,
 * interpolation, smoothing and conversions. Results are compared with the vectors' own approximate
 * equality, with Near where more rounding builds up, and through single components where the match
 * must be exact. Many cases pin down degenerate input, such as zero vectors, opposite directions
 * and factors beyond 1.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/core/MathAsserts.h"

namespace engine {
namespace {

using mathtest::Near;

TEST(Vector3, CrossFollowsTheLeftHandedAxes) {
  EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
  EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
  EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
  // By components: 2*6 - 3*5 = -3, 3*4 - 1*6 = 6 and 1*5 - 2*4 = -3.
  EXPECT_EQ(Vector3::Cross(Vector3(1, 2, 3), Vector3(4, 5, 6)), Vector3(-3, 6, -3));
}

// The tolerance lies between 5e-6 and 2e-5. EXPECT_EQ on vectors in the other tests therefore
// accepts small rounding errors.
TEST(Vector3, EqualityIsApproximate) {
  EXPECT_EQ(Vector3(1, 2, 3), Vector3(1 + 5e-6f, 2, 3));
  EXPECT_NE(Vector3(1, 2, 3), Vector3(1 + 2e-5f, 2, 3));
  EXPECT_EQ(Vector2(1, 2), Vector2(1, 2 + 5e-6f));
  EXPECT_NE(Vector2(1, 2), Vector2(1, 2.001f));
}

TEST(Vector3, NormalizedIsZeroForTinyVectors) {
  EXPECT_EQ(Vector3(3, 0, 4).normalized(), Vector3(0.6f, 0, 0.8f));
  // A vector this short has no dependable direction, so the answer is zero and not a unit vector.
  EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
  Vector3 v(0, -2, 0);
  v.Normalize();
  EXPECT_EQ(v, Vector3::down());
  EXPECT_FLOAT_EQ(Vector3(2, 3, 6).magnitude(), 7);
  EXPECT_FLOAT_EQ(Vector3(2, 3, 6).sqrMagnitude(), 49);
}

TEST(Vector3, AnglesAreUnsignedUnlessSignedByAxis) {
  EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3::right()), 90, 1e-4f);
  EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3(1, 0, 1)), 45, 1e-4f);
  EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3::back() * 3), 180, 1e-4f);
  // A zero vector makes no angle; the answer is 0, not NaN.
  EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0);
  // Forward turning to right is a positive turn about up in this space.
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90, 1e-4f);
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90, 1e-4f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90, 1e-4f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90, 1e-4f);
}

TEST(Vector3, ProjectionsAndReflection) {
  Vector3 v(3, 4, 5);
  // The axis need not have length 1: the dot product 8 over the squared length 4 gives 2, and
  // twice (0, 2, 0) is (0, 4, 0).
  EXPECT_EQ(Vector3::Project(v, Vector3(0, 2, 0)), Vector3(0, 4, 0));
  EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3(0, 2, 0)), Vector3(3, 0, 5));
  EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
  EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0));
  EXPECT_EQ(Vector2::Reflect(Vector2(1, -1), Vector2::up()), Vector2(1, 1));
  EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 0, 10), 2), Vector3(0, 0, 2));
  EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 1, 0), 2), Vector3(0, 1, 0));
  EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
  EXPECT_EQ(Vector3::Min(Vector3(1, 5, 3), Vector3(2, 3, 4)), Vector3(1, 3, 3));
  EXPECT_EQ(Vector3::Max(Vector3(1, 5, 3), Vector3(2, 3, 4)), Vector3(2, 5, 4));
  EXPECT_EQ(Vector2::Perpendicular(Vector2::right()), Vector2::up());
}

TEST(Vector3, InterpolationAndStepping) {
  // Lerp holds the factor within 1, so 2 lands on the end; LerpUnclamped goes on past it.
  EXPECT_EQ(Vector3::Lerp(Vector3::zero(), Vector3(2, 4, 6), 2), Vector3(2, 4, 6));
  EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero(), Vector3(2, 4, 6), 2), Vector3(4, 8, 12));
  EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(0, 0, 10), 3), Vector3(0, 0, 3));
  Vector3 target(1, 2, 3);
  // Comparing the floats and not the vectors avoids the approximate equality. The step of 1
  // exceeds the 0.5 left, so the result must be the target itself.
  EXPECT_EQ(Vector3::MoveTowards(Vector3(1, 2, 2.5f), target, 1).z, target.z);  // exact landing
  EXPECT_EQ(Vector2::MoveTowards(Vector2::zero(), Vector2(10, 0), 4), Vector2(4, 0));
  // Slerp turns the direction and blends the length.
  EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right(), Vector3::forward() * 3, 0.5f),
                   Vector3(1, 0, 1).normalized() * 2));
  // Opposite directions still turn, about some perpendicular.
  Vector3 half = Vector3::Slerp(Vector3::right(), Vector3::left(), 0.5f);
  // The turning axis is not fixed by the input, so only the length and the angle to the start can
  // be checked.
  EXPECT_NEAR(half.magnitude(), 1, 1e-5f);
  EXPECT_NEAR(Vector3::Angle(half, Vector3::right()), 90, 1e-3f);
  EXPECT_EQ(Vector3::Slerp(Vector3::right(), Vector3::up(), 7), Vector3::up());
}

TEST(Vector3, RotateTowardsLimitsTurnAndLengthChange) {
  // Both limits apply: 45 of the 90 degrees are turned, and the length goes from 1 towards 5 by at
  // most 1, ending at 2.
  Vector3 r = Vector3::RotateTowards(Vector3::forward(), Vector3::right() * 5,
                                     45 * Mathf::Deg2Rad, 1);
  EXPECT_TRUE(Near(r, Vector3(1, 0, 1).normalized() * 2));
  EXPECT_EQ(Vector3::RotateTowards(Vector3::forward(), Vector3::right(), 10, 10), Vector3::right());
  // A negative limit turns away from the target and stops at its opposite. Left is 90 degrees from
  // forward, although 180 were allowed.
  Vector3 away = Vector3::RotateTowards(Vector3::forward(), Vector3::right(), -Mathf::PI, 0);
  EXPECT_TRUE(Near(away, Vector3::left()));
}

TEST(Vector3, SmoothDampConvergesWithoutOvershoot) {
  // The velocity starts at zero and is carried from call to call; SmoothDamp updates it in place.
  Vector3 pos, velocity;
  Vector3 target(10, 0, -5);
  Vector3 dir = target.normalized();
  float previous = 0;
  for (int i = 0; i < 240; ++i) {
    pos = Vector3::SmoothDamp(pos, target, velocity, 0.25f, Mathf::Infinity, 1.0f / 60);
    // Progress along the line to the target may neither fall back nor pass the target's length.
    // 240 steps of 1/60 are 4 seconds, 16 times the smoothing time.
    float along = Vector3::Dot(pos, dir);
    ASSERT_LE(along, target.magnitude() + 1e-4f);
    ASSERT_GE(along, previous);
    previous = along;
  }
  EXPECT_TRUE(Near(pos, target, 1e-3f));
  Vector2 p2, v2;
  for (int i = 0; i < 240; ++i)
    p2 = Vector2::SmoothDamp(p2, Vector2(3, 4), v2, 0.25f, Mathf::Infinity, 1.0f / 60);
  EXPECT_TRUE(Near(p2, Vector2(3, 4), 1e-3f));
}

TEST(Vector2, ConvertsToAndFromVector3) {
  // These conversions are implicit: a missing component becomes 0 and a surplus one is dropped.
  Vector3 fromFlat = Vector2(1, 2);
  EXPECT_EQ(fromFlat.z, 0);
  Vector2 flat = Vector3(1, 2, 3);
  EXPECT_EQ(flat, Vector2(1, 2));
  Vector4 wide = Vector3(1, 2, 3);
  EXPECT_EQ(wide, Vector4(1, 2, 3, 0));
  EXPECT_FLOAT_EQ(Vector4::Dot(Vector4(1, 2, 3, 4), Vector4(4, 3, 2, 1)), 20);
  EXPECT_FLOAT_EQ(Vector4(1, 1, 1, 1).magnitude(), 2);
  EXPECT_EQ(Vector2(2, 3) * Vector2(4, 5), Vector2(8, 15));
  EXPECT_EQ(2.0f * Vector3(1, 2, 3) - Vector3::one() / 2, Vector3(1.5f, 3.5f, 5.5f));
}

TEST(Vector3, BadIndexIsLoggedNotFatal) {
  // The capture must exist before the bad index is used, so that the error is there to be found.
  LogCapture log;
  Vector3 v(1, 2, 3);
  EXPECT_EQ(v[2], 3);
  // An index out of range still yields a value, here that of x.
  EXPECT_EQ(v[3], 1);
  EXPECT_TRUE(log.Contains("Vector3 index 3", LogLevel::Error));
}

}  // namespace
}  // namespace engine
