/*
 * Eases a point towards a target like a critically damped spring; the caller keeps velocity
 * between calls.
 */
#include "engine/core/Vector2.h"

#include "engine/core/Clock.h"

namespace engine {

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Approximates exp(-x): for x = 1 it gives 1 / 2.715, about 0.368.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vector2 originalTarget = target;
  // Capping the offset limits the speed: maxSpeed 10 and smoothTime 0.5 pull from at most 5 units
  // away.
  Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  target = current - change;

  Vector2 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  Vector2 output = target + (change + temp) * decay;

  // Never step past the target.
  if (Dot(originalTarget - current, output - originalTarget) > 0) {
    output = originalTarget;
    velocity = zero();
  }
  return output;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                            float maxSpeed) {
  return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, Time::deltaTime());
}

}  // namespace engine
