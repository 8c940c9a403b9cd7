/*
 * Smooths values and angles with a damped spring, and words the error for a bad component index.
 * The overloads without deltaTime supply the current frame's, the angle versions first move target
 * next to current, and all end in the full SmoothDamp.
 */
#include "engine/core/Mathf.h"

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace engine {

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
  // Keeps omega finite when smoothTime is zero or negative.
  smoothTime = Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Approximates exp(-x): x = 1 gives 1 / 2.715 = 0.368.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTarget = target;

  float maxChange = maxSpeed * smoothTime;
  change = Clamp(change, -maxChange, maxChange);
  // The speed limit pulls the target closer: from 0 towards 100 with maxChange 10, it becomes 10.
  target = current - change;

  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;

  // Never step past the target.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    velocity = 0.0f;
  }
  return output;
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                        float maxSpeed) {
  return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, Time::deltaTime());
}

float Mathf::SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
  // From 350 to 10 the target becomes 370, so the result can leave 0..360.
  target = current + DeltaAngle(current, target);
  return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                             float maxSpeed) {
  return SmoothDampAngle(current, target, velocity, smoothTime, maxSpeed, Time::deltaTime());
}

void detail::ReportBadIndex(const char* type, int index) {
  Debug::LogError(std::string(type) + " index " + std::to_string(index) + " is out of range");
}

}  // namespace engine
