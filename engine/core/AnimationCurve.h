#pragma once
// A curve of keyed values over time, as tweens and authored animations use it. Between two
// keys the value follows a cubic Hermite segment shaped by the left key's out-tangent and the
// right key's in-tangent; before the first key and after the last it holds their values.
#include <initializer_list>
#include <vector>

namespace engine {

// An aggregate: Keyframe{t, v}, Keyframe{t, v, in, out} and designated forms all work.
// Tangents are slopes in value per second.
struct Keyframe {
  float time = 0, value = 0, inTangent = 0, outTangent = 0;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are sorted by time; of keys at the same time the first is kept.
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // Inserts in time order and returns the new key's index, or -1 (and adds nothing) when a key
  // already sits at that time. The key gets flat tangents.
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }
  int AddKey(Keyframe key);
  // Replaces key index and returns its new index after re-sorting (-1 for a bad index, or when
  // another key holds the new time).
  int MoveKey(int index, Keyframe key);
  void RemoveKey(int index);
  void SetKeys(std::vector<Keyframe> keys);
  const std::vector<Keyframe>& keys() const { return keys_; }
  // The number of keys.
  int length() const { return static_cast<int>(keys_.size()); }
  const Keyframe& operator[](int index) const;

  // 0 for an empty curve, the key's value for a single key. An infinite tangent makes the
  // segment a step that holds the left key's value.
  float Evaluate(float time) const;

  // From (t0, v0) to (t1, v1) in a straight line (tangents equal to the slope).
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // From (t0, v0) to (t1, v1), easing in and out (flat tangents).
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                  float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
