/*
 * Keeps keys sorted by strictly increasing time and interpolates between neighbours with a cubic
 * Hermite formula. SetKeys and AddKey establish that order, and the constructors, MoveKey and the
 * factory functions go through them. Evaluate relies on it for its binary search and for a segment
 * length that is never zero.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

// The sort must be stable: unique keeps the first of each run of equal times, and only a stable
// sort makes that the first one the caller gave.
void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  keys.erase(std::unique(keys.begin(), keys.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
             keys.end());
  keys_ = std::move(keys);
}

int AnimationCurve::AddKey(Keyframe key) {
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (at != keys_.end() && at->time == key.time) return -1;
  auto index = at - keys_.begin();
  keys_.insert(at, key);
  return static_cast<int>(index);
}

// The old key is removed before the new one is added, so a key can keep its own time and change
// only its value or tangents. The index may change: with keys at 0, 1 and 2, moving key 0 to time
// 1.5 returns 1.
int AnimationCurve::MoveKey(int index, Keyframe key) {
  if (index < 0 || index >= length()) {
    Debug::LogError("AnimationCurve key " + std::to_string(index) + " is out of range");
    return -1;
  }
  Keyframe old = keys_[index];
  keys_.erase(keys_.begin() + index);
  int placed = AddKey(key);
  // Another key holds the new time, so the old key goes back where it was and the curve is
  // unchanged.
  if (placed < 0) keys_.insert(keys_.begin() + index, old);
  return placed;
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= length()) {
    Debug::LogError("AnimationCurve key " + std::to_string(index) + " is out of range");
    return;
  }
  keys_.erase(keys_.begin() + index);
}

const Keyframe& AnimationCurve::operator[](int index) const {
  // A bad index still has to return a reference, so it gets this shared key with all fields zero.
  static const Keyframe none;
  if (index < 0 || index >= length()) {
    Debug::LogError("AnimationCurve key " + std::to_string(index) + " is out of range");
    return none;
  }
  return keys_[index];
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // Written as a negation so that a NaN time also ends here, with the first key's value, and never
  // reaches the search.
  if (!(time > keys_.front().time)) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The time now lies strictly inside the curve, so the search finds a key that is neither the
  // first nor the end, and both neighbours exist.
  auto right = std::upper_bound(keys_.begin(), keys_.end(), time,
                                [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& k1 = *right;
  const Keyframe& k0 = *(right - 1);
  float m0 = k0.outTangent, m1 = k1.inTangent;
  if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;

  float dt = k1.time - k0.time;
  // s runs from 0 at the left key to 1 at the right. Tangents are slopes per second, so they are
  // multiplied by dt below to fit this unit range. With flat tangents and values 0 and 1, s = 0.25
  // gives h01 = -0.03125 + 0.1875 = 0.15625, the slow start of an ease.
  float s = (time - k0.time) / dt;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  return h00 * k0.value + h10 * dt * m0 + h01 * k1.value + h11 * dt * m1;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
  // Equal times would divide by zero in the slope; one key with the start value remains.
  if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart}});
  float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve({Keyframe{timeStart, valueStart, slope, slope},
                         Keyframe{timeEnd, valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart}});
  return AnimationCurve({Keyframe{timeStart, valueStart}, Keyframe{timeEnd, valueEnd}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  // With equal values and flat tangents the segment stays level, since h00 and h01 add up to 1.
  return EaseInOut(timeStart, value, timeEnd, value);
}

}  // namespace engine
