#include "engine/core/Random.h"

namespace engine {
namespace {

// The stream of sources seeded with a seed alone.
constexpr uint64_t kStream = 0xda3e39cb94b95bdbULL;
constexpr uint64_t kMultiplier = 6364136223846793005ULL;

}  // namespace

void Random::Seed(uint64_t seed) { Seed(seed, kStream); }

void Random::Seed(uint64_t seed, uint64_t stream) {
  state_ = 0;
  inc_ = (stream << 1u) | 1u;
  NextUInt32();
  state_ += seed;
  NextUInt32();
}

uint32_t Random::NextUInt32() {
  uint64_t old = state_;
  state_ = old * kMultiplier + inc_;
  auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Reject the low draws that would make some results more likely than others.
  uint32_t threshold = (0u - span) % span;
  uint32_t r;
  do {
    r = NextUInt32();
  } while (r < threshold);
  return static_cast<int>(static_cast<int64_t>(minInclusive) + r % span);
}

float Random::value() {
  // 24 bits fill a float's mantissa, so every step is exact and 1 is reachable.
  return static_cast<float>(NextUInt32() >> 8) * (1.0f / 16777215.0f);
}

float Random::Range(float minInclusive, float maxInclusive) {
  float lo = Mathf::Min(minInclusive, maxInclusive), hi = Mathf::Max(minInclusive, maxInclusive);
  float v = minInclusive + (maxInclusive - minInclusive) * value();
  // Rounding of the product may land a hair outside.
  return Mathf::Clamp(v, lo, hi);
}

float Random::Signed() { return value() * 2.0f - 1.0f; }

Vector2 Random::insideUnitCircle() {
  for (;;) {
    Vector2 p(Signed(), Signed());
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vector3 Random::insideUnitSphere() {
  for (;;) {
    Vector3 p(Signed(), Signed(), Signed());
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vector3 Random::onUnitSphere() {
  for (;;) {
    Vector3 p(Signed(), Signed(), Signed());
    float sqr = p.sqrMagnitude();
    // Too near the centre the direction would be mostly rounding.
    if (sqr <= 1.0f && sqr > 1e-4f) return p / Mathf::Sqrt(sqr);
  }
}

Quaternion Random::rotation() {
  // A uniform point in the 4D ball, pushed out to its surface, is a uniform rotation.
  for (;;) {
    Quaternion q(Signed(), Signed(), Signed(), Signed());
    float sqr = Quaternion::Dot(q, q);
    if (sqr <= 1.0f && sqr > 1e-4f) {
      float mag = Mathf::Sqrt(sqr);
      return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
    }
  }
}

Random& Random::Global() {
  static Random global(0);
  return global;
}

}  // namespace engine
