#pragma once
// Seedable random numbers that repeat exactly for a seed on every platform and library
// version: a PCG32 generator, and only exact float arithmetic (no library distributions, no
// trigonometry) between its bits and the results.
#include <cstdint>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Random {
 public:
  // The generator's whole state, to save and restore a sequence.
  struct State {
    uint64_t state = 0;
    uint64_t inc = 0;
  };

  explicit Random(uint64_t seed = 0) { Seed(seed); }
  // Sources on different streams give unrelated sequences even for the same seed.
  Random(uint64_t seed, uint64_t stream) { Seed(seed, stream); }
  // Restarts the sequence of this source (on the default stream unless one is given).
  void Seed(uint64_t seed);
  void Seed(uint64_t seed, uint64_t stream);

  uint32_t NextUInt32();
  // In [minInclusive, maxExclusive), without modulo bias; minInclusive when max <= min.
  int Range(int minInclusive, int maxExclusive);
  // In [min, max], both ends included; the bounds may come in either order.
  float Range(float minInclusive, float maxInclusive);
  // In [0, 1], both ends included.
  float value();
  Vector2 insideUnitCircle();
  Vector3 insideUnitSphere();
  Vector3 onUnitSphere();
  // Uniformly distributed over all rotations.
  Quaternion rotation();

  State state() const { return {state_, inc_}; }
  void SetState(State s) { state_ = s.state; inc_ = s.inc | 1u; }

  // The process-wide source behind the static calls; the program seeds it from --seed.
  static Random& Global();
  static void InitState(uint64_t seed) { Global().Seed(seed); }
  static int RangeI(int minInclusive, int maxExclusive) {
    return Global().Range(minInclusive, maxExclusive);
  }
  static float RangeF(float minInclusive, float maxInclusive) {
    return Global().Range(minInclusive, maxInclusive);
  }
  static float Value() { return Global().value(); }
  static Vector2 InsideUnitCircle() { return Global().insideUnitCircle(); }
  static Vector3 InsideUnitSphere() { return Global().insideUnitSphere(); }
  static Vector3 OnUnitSphere() { return Global().onUnitSphere(); }
  static Quaternion Rotation() { return Global().rotation(); }

 private:
  // In [-1, 1], both ends included.
  float Signed();

  uint64_t state_ = 0;
  uint64_t inc_ = 1;
};

}  // namespace engine
