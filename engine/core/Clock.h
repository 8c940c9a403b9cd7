#pragma once
// The game clock. The headless frame loop advances it by exactly 1/fps of real time per frame,
// so runs repeat; scaled time moves by that step times the time scale.

#include <cstdint>

#include "engine/core/Application.h"

namespace engine {

struct Clock {
  // The most frames a run counts exactly: the clock's times are frames / fps in doubles, which
  // step by whole frames up to 2^53 of them (frameCount itself would hold more).
  static constexpr int64_t kMaxFrames = int64_t{1} << 53;

  double time = 0;              // scaled seconds since start
  double unscaledTime = 0;      // real seconds since start
  double fixedTime = 0;         // scaled time of the last fixed step
  float deltaTime = 0;          // scaled length of the current frame
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  float maximumDeltaTime = 1.0f / 3.0f;
  int64_t frameCount = 0;     // 64-bit: 2^31 frames are only 25 days at 1000 fps
  int targetFrameRate = -1;
  bool inFixedStep = false;

  void Reset() { *this = Clock{}; }
};

// Static view of the running clock, as game code reads it.
class Time {
 public:
  static float time();
  static float deltaTime();  // the fixed step inside fixed steps
  static float unscaledTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float fixedTime();
  static float realtimeSinceStartup();
  static float timeScale();
  static int64_t frameCount();
  static double timeAsDouble();
  static double unscaledTimeAsDouble();

  static void SetTimeScale(float scale);  // negative values are taken as 0
  static void SetFixedDeltaTime(float step);

  // The clock that the static view reads. There is always one.
  static Clock& Current();
  static void SetCurrent(Clock* clock);  // nullptr restores the process default
};

}  // namespace engine
