#pragma once
// Scalar helpers that game code calls as Mathf::X. Everything computes in float; angles taken
// by the angle helpers are in degrees.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI * 2.0f / 360.0f;
inline constexpr float Rad2Deg = 360.0f / (PI * 2.0f);
// The smallest positive float (a denormal); Approximately uses it as its floor.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

constexpr float Abs(float f) { return f < 0 ? -f : f; }
constexpr int Abs(int v) { return v < 0 ? -v : v; }

constexpr float Min(float a, float b) { return a < b ? a : b; }
constexpr int Min(int a, int b) { return a < b ? a : b; }
constexpr float Max(float a, float b) { return a > b ? a : b; }
constexpr int Max(int a, int b) { return a > b ? a : b; }
// An empty list gives 0.
constexpr float Min(std::initializer_list<float> values) {
  if (values.size() == 0) return 0;
  float m = *values.begin();
  for (float v : values) m = v < m ? v : m;
  return m;
}
constexpr int Min(std::initializer_list<int> values) {
  if (values.size() == 0) return 0;
  int m = *values.begin();
  for (int v : values) m = v < m ? v : m;
  return m;
}
constexpr float Max(std::initializer_list<float> values) {
  if (values.size() == 0) return 0;
  float m = *values.begin();
  for (float v : values) m = v > m ? v : m;
  return m;
}
constexpr int Max(std::initializer_list<int> values) {
  if (values.size() == 0) return 0;
  int m = *values.begin();
  for (int v : values) m = v > m ? v : m;
  return m;
}

// 1 for zero and positive values, -1 for negative ones.
constexpr float Sign(float f) { return f >= 0 ? 1.0f : -1.0f; }

constexpr float Clamp(float value, float min, float max) {
  return value < min ? min : (value > max ? max : value);
}
constexpr int Clamp(int value, int min, int max) {
  return value < min ? min : (value > max ? max : value);
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

inline float Pow(float f, float p) { return std::pow(f, p); }
inline float Sqrt(float f) { return std::sqrt(f); }
inline float Sin(float f) { return std::sin(f); }
inline float Cos(float f) { return std::cos(f); }
inline float Tan(float f) { return std::tan(f); }
inline float Asin(float f) { return std::asin(f); }
inline float Acos(float f) { return std::acos(f); }
inline float Atan(float f) { return std::atan(f); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }
inline float Exp(float f) { return std::exp(f); }
inline float Log(float f) { return std::log(f); }
inline float Log(float f, float base) { return std::log(f) / std::log(base); }
inline float Log10(float f) { return std::log10(f); }
inline float Floor(float f) { return std::floor(f); }
inline float Ceil(float f) { return std::ceil(f); }
// A whole float to int: NaN gives 0 and a value past the int range the nearest end of it, where
// a plain cast would be undefined (stored values and sums of them reach such floats).
inline int SaturateToInt(float whole) {
  if (std::isnan(whole)) return 0;
  if (whole >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (whole < -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(whole);
}
// a + b kept within the int range: counters that are stored and loaded again stop at the end
// instead of wrapping.
constexpr int SaturatingAdd(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}
inline int FloorToInt(float f) { return SaturateToInt(std::floor(f)); }
inline int CeilToInt(float f) { return SaturateToInt(std::ceil(f)); }

// Halves go to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> -0), whatever the
// floating-point rounding mode happens to be.
inline float Round(float f) {
  float r = std::round(f);  // halves away from zero
  if (Abs(r - f) == 0.5f) r = 2.0f * std::round(f * 0.5f);
  return r;
}
inline int RoundToInt(float f) { return SaturateToInt(Round(f)); }

// |b - a| below a millionth of the larger magnitude (or a few denormals near zero).
inline bool Approximately(float a, float b) {
  return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8);
}

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) {
  return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

// t wrapped into [0, length).
inline float Repeat(float t, float length) {
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// t bounced back and forth between 0 and length.
inline float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - Abs(t - length);
}
// The shortest signed difference from current to target, in (-180, 180].
inline float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}
// Lerp that takes the short way round when the angles wrap at 360 degrees.
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

inline float MoveTowards(float current, float target, float maxDelta) {
  if (Abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

// Hermite ease between from and to as t goes from 0 to 1 (clamped).
constexpr float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

// A critically damped spring towards target that reaches it in about smoothTime seconds and
// never overshoots. velocity carries the spring's state between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
// The same over the current frame (engine::Time::deltaTime()).
float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                 float maxSpeed = Infinity);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float maxSpeed, float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float maxSpeed = Infinity);

// Zero and negative numbers are not powers of two.
constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
// The smallest power of two >= value (1 for value <= 1, saturating at 2^30).
constexpr int NextPowerOfTwo(int value) {
  int p = 1;
  while (p < value && p < (1 << 30)) p <<= 1;
  return p;
}
// The nearest power of two; a value midway between two goes up (3 -> 4, 6 -> 8).
constexpr int ClosestPowerOfTwo(int value) {
  int next = NextPowerOfTwo(value);
  int prev = next > 1 ? next >> 1 : 1;
  return (next - value) <= (value - prev) ? next : prev;
}

}  // namespace engine::Mathf

namespace engine::detail {
// Logs an out-of-range component index of a math type; the accessor then falls back to
// component 0 rather than reading past the object.
void ReportBadIndex(const char* type, int index);
}  // namespace engine::detail
