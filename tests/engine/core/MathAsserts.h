/*
 * Checks math values with a tolerance and puts both values in the message when a check fails. The
 * checks return an AssertionResult, so a test wraps them in EXPECT_TRUE and the text shows up in
 * its report. They build that text with PrintToString, which reaches the PrintTo overloads here.
 * Nothing keeps state between calls.
 */
#pragma once
// Tolerant comparisons of math types with readable failure messages.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/core/Math.h"

namespace engine {

// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads must stay in the
// namespace of the types they print.
inline void PrintTo(Vector2 v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(Vector3 v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(Vector4 v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(Quaternion q, std::ostream* os) {
  *os << "Q(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(Color c, std::ostream* os) {
  *os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
// The casts make the stream print numbers; a char-sized channel would come out as a character.
inline void PrintTo(Color32 c, std::ostream* os) {
  *os << "RGBA32(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a)
      << ")";
}

}  // namespace engine

namespace mathtest {

inline ::testing::AssertionResult Near(engine::Vector3 actual, engine::Vector3 expected,
                                       float tolerance = 1e-5f) {
  // A NaN distance fails this comparison, so NaN input is reported as a failure.
  if (engine::Vector3::Distance(actual, expected) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not within "
                                       << tolerance << " of "
                                       << ::testing::PrintToString(expected);
}

inline ::testing::AssertionResult Near(engine::Vector2 actual, engine::Vector2 expected,
                                       float tolerance = 1e-5f) {
  return Near(engine::Vector3(actual), engine::Vector3(expected), tolerance);
}

// Same rotation (q or -q) within tolerance degrees.
inline ::testing::AssertionResult SameRotation(engine::Quaternion actual,
                                               engine::Quaternion expected,
                                               float toleranceDeg = 0.01f) {
  // From the chord between the unit quaternions, in double: acos near 1 is too coarse.
  engine::Quaternion a = actual.normalized(), b = expected.normalized();
  double diff = 0, sum = 0;
  for (int i = 0; i < 4; ++i) {
    // Widened before subtracting, so the small difference of two close floats isn't rounded again.
    diff += (double(a[i]) - b[i]) * (double(a[i]) - b[i]);
    sum += (double(a[i]) + b[i]) * (double(a[i]) + b[i]);
  }
  // The smaller sum belongs to whichever of b and -b is nearer to a, which makes q and -q count as
  // equal.
  double chord = std::sqrt(std::fmin(diff, sum));
  // A turn by t degrees gives a chord of 2 sin(t/4): for 90 degrees it is 0.765, and asin(0.383)
  // is 22.5, times 4 is 90. The inner fmin keeps asin in its domain and turns a NaN chord into 360
  // degrees, which fails.
  double angle = 4.0 * std::asin(std::fmin(chord / 2.0, 1.0)) * 180.0 / 3.14159265358979;
  if (angle <= toleranceDeg) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is "
                                       << angle << " degrees from "
                                       << ::testing::PrintToString(expected);
}

// Each angle equal modulo 360 within tolerance degrees.
inline ::testing::AssertionResult SameAngles(engine::Vector3 actual, engine::Vector3 expected,
                                             float toleranceDeg = 0.01f) {
  for (int i = 0; i < 3; ++i) {
    // DeltaAngle folds whole turns away, so 330 and -30 compare as equal.
    float d = std::fabs(engine::Mathf::DeltaAngle(actual[i], expected[i]));
    if (d > toleranceDeg)
      return ::testing::AssertionFailure()
             << "angles " << ::testing::PrintToString(actual) << " differ from "
             << ::testing::PrintToString(expected) << " in component " << i;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace mathtest
