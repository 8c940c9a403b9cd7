/*
 * Holds the longer Vector3 operations: spherical blending, bounded steps and turns, and damped
 * following. The two turning methods split a vector into direction and length, rotate the
 * direction through Turn and handle the length separately. When either vector is too short to have
 * a usable direction, they fall back to straight-line movement.
 */
#include "engine/core/Vector3.h"

#include "engine/core/Clock.h"

namespace engine {
namespace {

// Some unit vector at right angles to the unit vector dir.
Vector3 AnyPerpendicular(Vector3 dir) {
  // The cross product vanishes when dir is vertical, so right serves as the second choice.
  Vector3 p = Vector3::Cross(dir, Vector3::up());
  if (p.sqrMagnitude() < 1e-6f) p = Vector3::Cross(dir, Vector3::right());
  return p.normalized();
}

// dir turned by angle radians in the plane it spans with towards (both unit vectors, with
// cosine dot between them). Opposite or equal directions turn about an arbitrary perpendicular.
Vector3 Turn(Vector3 dir, Vector3 towards, float dot, float angle) {
  // Taking out the part along dir leaves a vector at right angles to it, which with dir forms the
  // axes for the cosine and sine below.
  Vector3 relative = towards - dir * dot;
  relative = relative.sqrMagnitude() > 1e-12f ? relative.normalized() : AnyPerpendicular(dir);
  return dir * Mathf::Cos(angle) + relative * Mathf::Sin(angle);
}

}  // namespace

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
  float magA = a.magnitude(), magB = b.magnitude();
  if (magA < 1e-6f || magB < 1e-6f) return LerpUnclamped(a, b, t);
  Vector3 dirA = a / magA, dirB = b / magB;
  // Rounding can push the dot product just past 1, where the arc cosine is NaN.
  float dot = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
  float mag = Mathf::LerpUnclamped(magA, magB, t);
  // Nearly equal directions leave too little perpendicular part to turn by, so a normalized
  // straight blend stands in.
  if (dot > 1.0f - 1e-6f) return LerpUnclamped(dirA, dirB, t).normalized() * mag;
  // From (1, 0, 0) to (0, 3, 0) at t = 0.5: length 2, turned 45 degrees, about (1.41, 1.41, 0).
  return Turn(dirA, dirB, dot, Mathf::Acos(dot) * t) * mag;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  Vector3 to = target - current;
  float sqDist = to.sqrMagnitude();
  // A negative maxDistanceDelta skips the landing test and moves away from target. The zero test
  // prevents a division by zero below.
  if (sqDist == 0 || (maxDistanceDelta >= 0 && sqDist <= maxDistanceDelta * maxDistanceDelta))
    return target;
  return current + to / Mathf::Sqrt(sqDist) * maxDistanceDelta;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
  float magC = current.magnitude(), magT = target.magnitude();
  if (magC < 1e-6f || magT < 1e-6f) return MoveTowards(current, target, maxMagnitudeDelta);
  Vector3 dirC = current / magC, dirT = target / magT;
  float dot = Mathf::Clamp(Dot(dirC, dirT), -1.0f, 1.0f);
  float angle = Mathf::Acos(dot);
  // With 60 degrees between the vectors, a positive step stops at 60 and a negative one at -120,
  // directly opposite target.
  float step = maxRadiansDelta >= 0 ? Mathf::Min(maxRadiansDelta, angle)
                                    : Mathf::Max(maxRadiansDelta, angle - Mathf::PI);
  // A full step returns dirT itself, free of trigonometric rounding.
  Vector3 dir = step == angle ? dirT : Turn(dirC, dirT, dot, step);
  return dir * Mathf::MoveTowards(magC, magT, maxMagnitudeDelta);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vector3 originalTarget = target;
  Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  // The spring works towards this nearer point; originalTarget is kept for the overshoot test.
  target = current - change;

  Vector3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  Vector3 output = target + (change + temp) * decay;

  // Never step past the target.
  if (Dot(originalTarget - current, output - originalTarget) > 0) {
    output = originalTarget;
    velocity = zero();
  }
  return output;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed) {
  return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, Time::deltaTime());
}

}  // namespace engine
