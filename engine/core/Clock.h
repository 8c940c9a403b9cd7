#pragma once
// The game clock. The headless frame loop advances it by exactly 1/fps of real time per frame,
// so runs repeat; scaled time moves by that step times the time scale.

#include "engine/core/Application.h"

namespace engine {

struct Clock {
  double time = 0;              // scaled seconds since start
  double unscaledTime = 0;      // real seconds since start
  double fixedTime = 0;         // scaled time of the last fixed step
  float deltaTime = 0;          // scaled length of the current frame
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  float maximumDeltaTime = 1.0f / 3.0f;
  int frameCount = 0;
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
  static int frameCount();
  static double timeAsDouble();
  static double unscaledTimeAsDouble();

  static void SetTimeScale(float scale);  // negative values are taken as 0
  static void SetFixedDeltaTime(float step);

  // The clock that the static view reads. There is always one.
  static Clock& Current();
  static void SetCurrent(Clock* clock);  // nullptr restores the process default
};

}  // namespace engine
