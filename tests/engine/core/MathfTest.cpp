/*
 * Pins down the scalar helpers of Mathf: rounding, int conversion, wrapping, angles, interpolation
 * and damping. Several tests run a table of cases under SCOPED_TRACE, so a failure names the input
 * that caused it. The tests share no fixture; the one piece of global state touched is the current
 * clock, which the last test sets and clears itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Mathf.h"

namespace engine {
namespace {

TEST(Mathf, RoundsHalvesToEven) {
  struct Case {
    float in, out;
  };
  // 0.49999997f is the largest float below one half. Adding 0.5 to it in float gives exactly 1, so
  // rounding by floor(x + 0.5) would return 1 here instead of 0.
  for (Case c : {Case{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-0.5f, -0.0f}, {-1.5f, -2},
                 {-2.5f, -2}, {0.49999997f, 0}, {2.6f, 3}, {-2.4f, -2}, {7, 7}}) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(Mathf::Round(c.in), c.out);
    EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out));
  }
  // -0.0f == 0.0f holds, so the table above can't see a lost sign; signbit can.
  EXPECT_TRUE(std::signbit(Mathf::Round(-0.5f)));
}

// Stored floats reach the int conversions as they are (an alive time of 3e38, NaN): each ends
// at the int range instead of in undefined behaviour.
TEST(Mathf, FloatToIntConversionsSaturate) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  struct Case {
    float in;
    int round, floor, ceil;
  };
  // 2147483520 is the largest float below 2^31 and must convert exactly, while the next float,
  // 2147483648, is already one past kMax and has to saturate. NaN has no nearest end and becomes
  // 0.
  for (Case c : {Case{3e38f, kMax, kMax, kMax}, {-3e38f, kMin, kMin, kMin}, {inf, kMax, kMax, kMax},
                 {-inf, kMin, kMin, kMin}, {nan, 0, 0, 0}, {2147483520.0f, 2147483520, 2147483520, 2147483520},
                 {2147483648.0f, kMax, kMax, kMax}, {-2147483648.0f, kMin, kMin, kMin}, {-1.5f, -2, -2, -1}}) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(Mathf::RoundToInt(c.in), c.round);
    EXPECT_EQ(Mathf::FloorToInt(c.in), c.floor);
    EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceil);
  }
  EXPECT_EQ(Mathf::SaturatingAdd(kMax, 1), kMax);
  EXPECT_EQ(Mathf::SaturatingAdd(kMin, -1), kMin);
  // Opposite extremes don't overflow, so the true sum comes back unsaturated.
  EXPECT_EQ(Mathf::SaturatingAdd(kMax, kMin), -1);
}

TEST(Mathf, RepeatAndPingPongWrapNegativeValues) {
  EXPECT_FLOAT_EQ(Mathf::Repeat(370, 360), 10);
  // Counted up from the multiple of 360 below: -10 is 350 above -360. A plain fmod would keep the
  // sign and give -10.
  EXPECT_FLOAT_EQ(Mathf::Repeat(-10, 360), 350);
  EXPECT_FLOAT_EQ(Mathf::Repeat(720, 360), 0);
  EXPECT_FLOAT_EQ(Mathf::Repeat(-0.25f, 1), 0.75f);
  // With length 2 the value climbs from 0 to 2 and falls back over a period of 4, so 3 is on the
  // way down at 1, and 5 and -1 both land on 1 too.
  EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1);
  EXPECT_FLOAT_EQ(Mathf::PingPong(5, 2), 1);
  EXPECT_FLOAT_EQ(Mathf::PingPong(-1, 2), 1);
}

TEST(Mathf, AnglesTakeTheShortWayRound) {
  struct Case {
    float current, target, delta;
  };
  // The delta lies in (-180, 180]: a half turn stays +180, from either 0 to 180 or -90 to 90, and
  // one degree more flips to -179.
  for (Case c : {Case{10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, 181, -179}, {720, 45, 45},
                 {-90, 90, 180}, {30, 30, 0}}) {
    SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target);
    EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f);
  }
  // The result isn't wrapped into [0, 360): 350 plus half of the 20 degree delta is 360, not 0.
  EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360, 1e-4f);
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355, 1e-4f);
  // A step larger than the 20 degrees left returns the target as it was given, 10 rather than 370.
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 50), 10, 1e-4f);
}

TEST(Mathf, MoveTowardsStepsAndLandsExactly) {
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
  // Compared exactly: with 0.5 left and a step of 3 the result has to be the target itself, so
  // callers can test for arrival with ==.
  EXPECT_EQ(Mathf::MoveTowards(9.5f, 10, 3), 10);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, -3), -3);  // a negative step backs away
}

TEST(Mathf, ApproximatelyScalesWithMagnitude) {
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
  // Floats near 1e6 are 0.0625 apart, so a gap of 0.5 is only a few steps of rounding there,
  // though it would be huge near 1.
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
  // Close to zero a purely relative tolerance shrinks to nothing; a small absolute one still
  // accepts the smallest denormal but not 1e-30.
  EXPECT_TRUE(Mathf::Approximately(0, Mathf::Epsilon));
  EXPECT_FALSE(Mathf::Approximately(0, 1e-30f));
  EXPECT_EQ(Mathf::Epsilon, std::numeric_limits<float>::denorm_min());
}

TEST(Mathf, InterpolationClampsWhereItShould) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 1.5f), 4);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 9), 1);
  // Equal ends would divide by zero; the answer is defined as 0.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 9), 0);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
  // 3t^2 - 2t^3 at 0.25 is 0.1875 - 0.03125 = 0.15625, times 10.
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 2), 10);
}

TEST(Mathf, SmallHelpers) {
  EXPECT_EQ(Mathf::Sign(0), 1);
  EXPECT_EQ(Mathf::Sign(-0.1f), -1);
  EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
  EXPECT_EQ(Mathf::Clamp(-1.5f, 0.0f, 3.0f), 0);
  EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1);
  EXPECT_EQ(Mathf::Max({3, 7, 2}), 7);
  // An empty list yields 0 instead of reading a first element that isn't there.
  EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0);
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
  EXPECT_TRUE(Mathf::IsPowerOfTwo(64));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(96));
  // 100 is 28 from 128 and 36 from 64; 90 is 26 from 64 and 38 from 128. 3 is equally far from 2
  // and 4, and the tie goes up.
  EXPECT_EQ(Mathf::ClosestPowerOfTwo(100), 128);
  EXPECT_EQ(Mathf::ClosestPowerOfTwo(90), 64);
  EXPECT_EQ(Mathf::ClosestPowerOfTwo(3), 4);
  EXPECT_EQ(Mathf::NextPowerOfTwo(129), 256);
}

TEST(Mathf, SmoothDampReachesTargetWithoutOvershoot) {
  float value = 0, velocity = 0;
  float previous = value;
  // Five seconds in 60 Hz steps. Velocity is passed by reference and carries over from step to
  // step, so it must be the same variable throughout. The ASSERTs end the test at the first
  // overshoot or backward step.
  for (int i = 0; i < 300; ++i) {
    value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, Mathf::Infinity, 1.0f / 60);
    ASSERT_LE(value, 10);
    ASSERT_GE(value, previous);
    previous = value;
  }
  EXPECT_NEAR(value, 10, 1e-3f);
  // Roughly there after smoothTime: the spring is critically damped.
  float v2 = 0, vel2 = 0;
  // 18 steps of 1/60 s make 0.3 s, exactly one smoothTime.
  for (int i = 0; i < 18; ++i) v2 = Mathf::SmoothDamp(v2, 10, vel2, 0.3f, Mathf::Infinity, 1.0f / 60);
  EXPECT_GT(v2, 5);
  EXPECT_LT(v2, 9.5f);
}

TEST(Mathf, SmoothDampHonoursMaxSpeedAndTheFrameClock) {
  float velocity = 0;
  float v = Mathf::SmoothDamp(0, 100, velocity, 0.1f, 2.0f, 0.5f);
  // At most 2 units per second for half a second allows 1 unit of travel, plus rounding.
  EXPECT_LE(v, 2.0f * 0.5f + 1e-4f);

  Clock clock;
  clock.deltaTime = 0.1f;
  Time::SetCurrent(&clock);
  float vel1 = 0, vel2 = 0;
  // Without the last two arguments the step comes from the current clock, so this has to match the
  // explicit 0.1 below bit for bit.
  float byClock = Mathf::SmoothDamp(0, 10, vel1, 0.5f);
  float explicitStep = Mathf::SmoothDamp(0, 10, vel2, 0.5f, Mathf::Infinity, 0.1f);
  // The clock is a local, so it is taken out again before the test returns; otherwise later tests
  // could read a dead object.
  Time::SetCurrent(nullptr);
  EXPECT_EQ(byClock, explicitStep);
  EXPECT_EQ(vel1, vel2);
  EXPECT_GT(byClock, 0);

  float still = 0;
  // A zero step, as in a paused frame, must not turn into 0/0 when velocity is derived from
  // distance over time.
  EXPECT_EQ(Mathf::SmoothDamp(3, 3, still, 0.5f, Mathf::Infinity, 0), 3);
  EXPECT_EQ(still, 0);
}

}  // namespace
}  // namespace engine
