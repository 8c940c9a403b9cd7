/*
 * Checks that a curve blends between keys with Hermite tangents, holds the end values outside its
 * range, and keeps its keys sorted with one key per time. The factory curves are compared with
 * straight lines and smooth steps, and the edits are checked by the index they return.
 */
#include <gtest/gtest.h>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"

namespace engine {
namespace {

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
  AnimationCurve one({Keyframe{2, 7}});
  EXPECT_EQ(one.Evaluate(-10), 7);
  EXPECT_EQ(one.Evaluate(2), 7);
  EXPECT_EQ(one.Evaluate(10), 7);
}

TEST(AnimationCurve, LinearPassesKeysAndClampsOutside) {
  AnimationCurve c = AnimationCurve::Linear(1, 10, 3, 20);
  EXPECT_EQ(c.length(), 2);
  // The slope is (20 - 10) / (3 - 1) = 5.
  EXPECT_FLOAT_EQ(c.keys()[0].outTangent, 5);
  EXPECT_FLOAT_EQ(c.Evaluate(1), 10);
  EXPECT_FLOAT_EQ(c.Evaluate(3), 20);
  // Tangents are per second, so a segment two seconds long still comes out straight.
  EXPECT_FLOAT_EQ(c.Evaluate(1.5f), 12.5f);
  EXPECT_FLOAT_EQ(c.Evaluate(2.5f), 17.5f);
  EXPECT_FLOAT_EQ(c.Evaluate(0), 10);
  EXPECT_FLOAT_EQ(c.Evaluate(9), 20);
}

TEST(AnimationCurve, EaseInOutFollowsSmoothStep) {
  AnimationCurve c = AnimationCurve::EaseInOut(0, 0, 2, 10);
  for (float t : {0.0f, 0.25f, 0.5f, 1.0f, 1.5f, 2.0f})
    EXPECT_NEAR(c.Evaluate(t), Mathf::SmoothStep(0, 10, t / 2), 1e-4f) << t;
  AnimationCurve flat = AnimationCurve::Constant(0, 5, 3);
  EXPECT_FLOAT_EQ(flat.Evaluate(2.5f), 3);
}

// The outer tangents are 99 so that using the wrong side of a key would visibly change the result.
TEST(AnimationCurve, HermiteUsesEachSideTangent) {
  // Out-tangent 0 at the left, in-tangent 3 at the right, over one second:
  // h01 + 3 * h11 at s = 0.5 is 0.5 + 3 * (-0.125).
  AnimationCurve c({Keyframe{0, 0, 99, 0}, Keyframe{1, 1, 3, 99}});
  EXPECT_NEAR(c.Evaluate(0.5f), 0.125f, 1e-6f);
  // An infinite tangent turns the segment into a step: the left value holds right up to the next
  // key's time.
  AnimationCurve step({Keyframe{0, 1, 0, Mathf::Infinity}, Keyframe{1, 5}});
  EXPECT_EQ(step.Evaluate(0.9f), 1);
  EXPECT_EQ(step.Evaluate(1), 5);
}

TEST(AnimationCurve, KeysStaySortedAndUnique) {
  AnimationCurve c;
  EXPECT_EQ(c.AddKey(1, 10), 0);
  EXPECT_EQ(c.AddKey(3, 30), 1);
  EXPECT_EQ(c.AddKey(2, 20), 1);
  EXPECT_EQ(c.AddKey(0, 0), 0);
  // A time already taken returns -1 and leaves the old key, so the value at index 2 is still 20.
  EXPECT_EQ(c.AddKey(2, 99), -1);
  ASSERT_EQ(c.length(), 4);
  EXPECT_EQ(c.keys()[2].value, 20);
  // Moving the key from time 0 to 5 puts it after 1, 2 and 3, so its index becomes 3.
  EXPECT_EQ(c.MoveKey(0, Keyframe{5, 50}), 3);
  EXPECT_EQ(c.keys().back().value, 50);
  AnimationCurve unsorted({Keyframe{2, 2}, Keyframe{1, 1}, Keyframe{2, 3}});
  ASSERT_EQ(unsorted.length(), 2);
  EXPECT_EQ(unsorted.keys()[0].time, 1);
  // Of two keys at the same time the constructor keeps the first given.
  EXPECT_EQ(unsorted.keys()[1].value, 2);

  LogCapture log;
  c.RemoveKey(7);
  EXPECT_EQ(c.length(), 4);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine
