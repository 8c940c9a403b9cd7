/*
 * Checks the random source both as an object and through its static calls: a known output
 * sequence, replay from a seed or a saved state, range bounds, and points drawn in shapes. Seeds
 * are fixed, so even the statistical checks see the same numbers on every run. The static calls
 * share one global generator, which is seeded before it is compared with a local one.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/core/Random.h"

namespace engine {
namespace {

TEST(Random, MatchesThePublishedPcg32Sequence) {
  // The reference generator's demo output for seed 42 on stream 54.
  Random r(42, 54);
  for (uint32_t expected : {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu,
                            0xcbed606eu})
    EXPECT_EQ(r.NextUInt32(), expected);
}

TEST(Random, SameSeedSameSequence) {
  Random a(1234), b(1234), c(1235);
  std::vector<float> fromA, fromB, fromC;
  for (int i = 0; i < 50; ++i) {
    fromA.push_back(a.Range(-5.0f, 5.0f));
    fromB.push_back(b.Range(-5.0f, 5.0f));
    fromC.push_back(c.Range(-5.0f, 5.0f));
  }
  EXPECT_EQ(fromA, fromB);
  EXPECT_NE(fromA, fromC);

  Random saved(99);
  // Drawing once first makes the saved state one from mid-sequence, which the seed alone could not
  // replay.
  saved.NextUInt32();
  Random::State s = saved.state();
  uint32_t next = saved.NextUInt32();
  saved.SetState(s);
  EXPECT_EQ(saved.NextUInt32(), next);
}

TEST(Random, IntegerRangeExcludesTheTop) {
  Random r(7);
  std::set<int> seen;
  for (int i = 0; i < 3000; ++i) {
    int v = r.Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  // An empty or reversed integer range answers its first argument instead of failing.
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(5, 1), 5);
  for (int i = 0; i < 100; ++i) {
    // The width of this range is 4294967295, which does not fit an int.
    int v = r.Range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
  }
}

TEST(Random, FloatRangeStaysWithinBothBounds) {
  Random r(8);
  float lo = 1, hi = 0;
  for (int i = 0; i < 5000; ++i) {
    float v = r.Range(0.1f, 0.3f);
    ASSERT_GE(v, 0.1f);
    ASSERT_LE(v, 0.3f);
    float u = r.value();
    ASSERT_GE(u, 0);
    ASSERT_LE(u, 1);
    lo = std::min(lo, u);
    hi = std::max(hi, u);
    float swapped = r.Range(3.0f, -3.0f);
    ASSERT_GE(swapped, -3.0f);
    ASSERT_LE(swapped, 3.0f);
  }
  EXPECT_LT(lo, 0.01f);
  EXPECT_GT(hi, 0.99f);
  EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, ShapesStayInsideOrOnTheirSurface) {
  Random r(9);
  int quadrants[4] = {};
  for (int i = 0; i < 1000; ++i) {
    Vector2 c = r.insideUnitCircle();
    ASSERT_LE(c.magnitude(), 1.0f);
    // The slot is 0 to 3: x >= 0 adds 1 and y >= 0 adds 2, so (-0.2, 0.4) counts in slot 2.
    quadrants[(c.x >= 0) + 2 * (c.y >= 0)]++;
    ASSERT_LE(r.insideUnitSphere().magnitude(), 1.0f);
    ASSERT_NEAR(r.onUnitSphere().magnitude(), 1.0f, 1e-5f);
    Quaternion q = r.rotation();
    ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
  }
  for (int count : quadrants) EXPECT_GT(count, 150);
}

TEST(Random, StaticCallsUseTheSeededGlobalSource) {
  Random::InitState(2024);
  Random reference(2024);
  // Both sides must make the same calls in the same order, since each call advances its generator.
  EXPECT_EQ(Random::RangeI(0, 1000), reference.Range(0, 1000));
  EXPECT_EQ(Random::RangeF(0.0f, 10.0f), reference.Range(0.0f, 10.0f));
  EXPECT_EQ(Random::Value(), reference.value());
  EXPECT_EQ(Random::InsideUnitCircle(), reference.insideUnitCircle());
  EXPECT_EQ(Random::InsideUnitSphere(), reference.insideUnitSphere());
  EXPECT_EQ(&Random::Global(), &Random::Global());
}

}  // namespace
}  // namespace engine
