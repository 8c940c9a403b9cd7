/*
 * Fixes the conventions of Quaternion: the direction of positive turns, the order of Euler angles,
 * and what degenerate input gives. Results are mostly compared as rotations or by the vectors they
 * turn, because q and -q, and many sets of Euler angles, stand for the same rotation. The tests
 * build on each other in meaning: Euler is checked against AngleAxis first, then serves as the
 * expected value for LookRotation, Slerp and RotateTowards. EXPECT_EQ on quaternions relies on
 * their own operator==, which the last test examines.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/core/MathAsserts.h"

namespace engine {
namespace {

using mathtest::Near;
using mathtest::SameAngles;
using mathtest::SameRotation;

TEST(Quaternion, DefaultIsIdentity) {
  Quaternion q;
  EXPECT_EQ(q.w, 1);
  EXPECT_TRUE(Near(q * Vector3(1, 2, 3), Vector3(1, 2, 3)));
  EXPECT_EQ(q, Quaternion::identity());
}

TEST(Quaternion, EulerAxesTurnTheLeftHandedWay) {
  // Positive yaw turns +z to +x, positive pitch tips +z down, and positive roll lifts +x to +y.
  EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right()));
  EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down()));
  EXPECT_TRUE(Near(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up()));
  EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right()));
}

TEST(Quaternion, EulerAppliesRollThenPitchThenYaw) {
  Vector3 angles[] = {{30, 60, 45}, {-20, 170, 80}, {89, 10, -30}, {10, -100, 200}};
  for (Vector3 e : angles) {
    SCOPED_TRACE(testing::PrintToString(e));
    // The rightmost factor acts first, so this reads roll about z, pitch about x, then yaw about
    // y, all around fixed axes.
    Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up()) *
                          Quaternion::AngleAxis(e.x, Vector3::right()) *
                          Quaternion::AngleAxis(e.z, Vector3::forward());
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), composed, 1e-3f));
  }
  // Pitch then yaw, step by step: forward pitched down 90 stays down whatever the yaw.
  EXPECT_TRUE(Near(Quaternion::Euler(90, 45, 0) * Vector3::forward(), Vector3::down()));
  // Roll first: right rolled up, then yawed, stays up.
  EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 90) * Vector3::right(), Vector3::up()));
  // Yaw last: forward pitched up 30 and yawed 90 ends over on the right.
  Vector3 v = Quaternion::Euler(-30, 90, 0) * Vector3::forward();
  // Pitched up 30, forward is (0, 0.5, 0.866); the yaw of 90 then carries z over to x. Yawing
  // first would leave forward on the x axis, where pitch has no effect.
  EXPECT_TRUE(Near(v, Vector3(Mathf::Cos(30 * Mathf::Deg2Rad), 0.5f, 0), 1e-5f));
}

TEST(Quaternion, EulerAnglesRoundTrip) {
  // Canonical angles come back as they went in.
  Vector3 canonical[] = {{0, 0, 0}, {10, 20, 30}, {45, 300, 10}, {300, 45, 200},
                         {80, 250, 350}, {280, 359, 1}, {0, 180, 0}};
  for (Vector3 e : canonical) {
    SCOPED_TRACE(testing::PrintToString(e));
    EXPECT_TRUE(SameAngles(Quaternion::Euler(e).eulerAngles(), e, 0.01f));
  }
  // Anything else comes back as some angles of the same rotation, each in [0, 360).
  Vector3 other[] = {{-30, -60, -90}, {120, 0, 0}, {90, 30, 0}, {-90, 45, 20},
                     {270, 10, 20}, {89.99f, 40, 10}, {720, -720, 365}, {180, 180, 180}};
  for (Vector3 e : other) {
    SCOPED_TRACE(testing::PrintToString(e));
    Quaternion q = Quaternion::Euler(e);
    Vector3 back = q.eulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0);
      // The upper end is open: a tiny negative angle must not be rounded up to 360 when a full
      // turn is added.
      EXPECT_LT(back[i], 360);
    }
    // Pitch stays within 90 degrees of level; steeper input is expressed through yaw and roll
    // instead.
    EXPECT_TRUE(back.x <= 90 || back.x >= 270) << back.x;
    EXPECT_TRUE(SameRotation(Quaternion::Euler(back), q, 0.05f));
  }
  EXPECT_TRUE(SameAngles(Quaternion::Euler(-30, -60, -90).eulerAngles(), {330, 300, 270}));
  Quaternion q;
  q.SetEulerAngles(Vector3(10, 20, 30));
  EXPECT_TRUE(SameRotation(q, Quaternion::Euler(10, 20, 30)));
}

TEST(Quaternion, LookRotationMatchesEuler) {
  struct Case {
    Vector3 forward, up, euler;
  };
  // Forward vectors come in different lengths, since only direction matters. Up needn't be
  // perpendicular to forward either: (0, 2, 0.5) leans towards it, and only its perpendicular part
  // sets the roll.
  Case cases[] = {
      {Vector3::forward(), Vector3::up(), {0, 0, 0}},
      {Vector3::right(), Vector3::up(), {0, 90, 0}},
      {Vector3::back() * 4, Vector3::up(), {0, 180, 0}},
      {Vector3(1, 0, 1), Vector3::up(), {0, 45, 0}},
      {Vector3(0, -1, 1), Vector3::up(), {45, 0, 0}},
      {Vector3(-1, 1, 0), Vector3::up(), {-45, -90, 0}},
      {Vector3::forward(), Vector3::right(), {0, 0, -90}},
      {Vector3::forward(), Vector3(0, 2, 0.5f), {0, 0, 0}},
      {Vector3::down(), Vector3::up(), {90, 0, 0}},  // up along forward
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.forward));
    Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    EXPECT_TRUE(SameRotation(q, Quaternion::Euler(c.euler), 0.01f));
    // Checked without Euler as well, so a mistake shared by both functions would still show.
    EXPECT_TRUE(Near(q * Vector3::forward(), c.forward.normalized()));
  }
}

TEST(Quaternion, LookRotationOfZeroIsSilentIdentity) {
  // Created before the call, so that a message logged by it would be captured.
  LogCapture log;
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
  EXPECT_TRUE(log.Lines().empty());
}

TEST(Quaternion, FromToRotationTakesFromOntoTo) {
  struct Case {
    Vector3 from, to;
  };
  // Right to left and up to down are exact opposites: the cross product is zero and any
  // perpendicular axis will do. That is why the checks look at where the vector lands and how far
  // it turned, not at a particular quaternion. The last pair differs only in length and needs no
  // turn.
  Case cases[] = {{Vector3::forward(), Vector3::right()},
                  {Vector3::up() * 3, Vector3::forward() * 0.5f},
                  {Vector3(1, 2, 3), Vector3(-2, 0.5f, 1)},
                  {Vector3::right(), Vector3::left()},
                  {Vector3::up(), Vector3::down()},
                  {Vector3(1, 1, 0), Vector3(1, 1, 0) * 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.from) + " -> " + testing::PrintToString(c.to));
    Quaternion q = Quaternion::FromToRotation(c.from, c.to);
    EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized()));
    // Turning by no more than the angle between the vectors rules out an extra twist about the
    // target direction.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(c.from, c.to), 0.2f);
  }
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(Quaternion, SlerpAndLerpGoTheShortWay) {
  Quaternion a = Quaternion::identity();
  Quaternion b = Quaternion::Euler(0, 90, 0);
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
  // Slerp clamps t, so 3 stops at b; SlerpUnclamped carries on, and 2 gives twice the 90 degree
  // yaw.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 3), b));
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2), Quaternion::Euler(0, 180, 0)));
  Quaternion negB(-b.x, -b.y, -b.z, -b.w);
  // negB is the same rotation as b but lies more than a right angle from a in quaternion space.
  // Without flipping its sign the midpoint would be a yaw of -135 instead of 45.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));
  Quaternion l = Quaternion::Lerp(a, b, 0.3f);
  // A plain weighted sum cuts the corner: its squared length here would be about 0.88, so Lerp has
  // to normalize.
  EXPECT_NEAR(Quaternion::Dot(l, l), 1, 1e-5f);
}

TEST(Quaternion, AngleAxisRoundTripsAndMeasures) {
  Quaternion q = Quaternion::AngleAxis(120, Vector3(0, 0, 5));  // axis need not be unit
  float angle;
  Vector3 axis;
  q.ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 120, 1e-3f);
  EXPECT_TRUE(Near(axis, Vector3::forward()));
  // No rotation has no particular axis, so only the angle is checked.
  Quaternion::identity().ToAngleAxis(angle, axis);
  EXPECT_EQ(angle, 0);
  EXPECT_EQ(Quaternion::AngleAxis(30, Vector3::zero()), Quaternion::identity());
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 70, 0)), 60, 1e-2f);
  // The yaws are 340 degrees apart one way and 20 the other; Angle reports the smaller.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, -170, 0), Quaternion::Euler(0, 170, 0)), 20,
              1e-2f);
}

TEST(Quaternion, CompositionInverseAndRotateTowards) {
  Quaternion a = Quaternion::Euler(10, 20, 30), b = Quaternion::Euler(-40, 5, 60);
  Vector3 v(1, -2, 0.5f);
  // a * b applies b first, then a, in the same order as matrix products.
  EXPECT_TRUE(Near((a * b) * v, a * (b * v)));
  EXPECT_TRUE(SameRotation(a * Quaternion::Inverse(a), Quaternion::identity()));
  EXPECT_TRUE(Near(Quaternion::Inverse(a) * (a * v), v));

  Quaternion from = Quaternion::identity(), to = Quaternion::Euler(0, 90, 0);
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 30), Quaternion::Euler(0, 30, 0)));
  // The step exceeds the 90 degrees left, so the result is the target and not a turn past it.
  EXPECT_EQ(Quaternion::RotateTowards(from, to, 200), to);
  EXPECT_EQ(Quaternion(0, 0, 0, -1), Quaternion::identity());  // the same rotation
  // One degree moves the dot product only to about 0.99996, so equality has to be stricter than
  // that to tell them apart.
  EXPECT_NE(Quaternion::Euler(0, 1, 0), Quaternion::identity());
  // Scaled to unit length this is (0, 0.707, 0, 0.707), the sine and cosine of half of 90 degrees.
  EXPECT_TRUE(SameRotation(Quaternion(0, 2, 0, 2).normalized(), Quaternion::Euler(0, 90, 0)));
}

}  // namespace
}  // namespace engine
