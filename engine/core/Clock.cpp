/*
 * Answers the game's time queries from whichever Clock gCurrent points at. A caller installs its
 * own Clock with SetCurrent, and the getters and setters here then act on that object. Inside a
 * fixed step, time() and deltaTime() switch to the fixed values, so the same game code works in
 * both kinds of step.
 */
#include "engine/core/Clock.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
Clock gDefault;
Clock* gCurrent = &gDefault;
}  // namespace

Clock& Time::Current() { return *gCurrent; }
// The pointer is kept without ownership: a clock set here must be replaced before it is destroyed.
void Time::SetCurrent(Clock* clock) { gCurrent = clock ? clock : &gDefault; }

float Time::time() { return static_cast<float>(gCurrent->inFixedStep ? gCurrent->fixedTime : gCurrent->time); }
float Time::deltaTime() { return gCurrent->inFixedStep ? gCurrent->fixedDeltaTime : gCurrent->deltaTime; }
float Time::unscaledTime() { return static_cast<float>(gCurrent->unscaledTime); }
float Time::unscaledDeltaTime() { return gCurrent->unscaledDeltaTime; }
float Time::fixedDeltaTime() { return gCurrent->fixedDeltaTime; }
float Time::fixedTime() { return static_cast<float>(gCurrent->fixedTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(gCurrent->unscaledTime); }
float Time::timeScale() { return gCurrent->timeScale; }
int64_t Time::frameCount() { return gCurrent->frameCount; }
double Time::timeAsDouble() { return gCurrent->time; }
double Time::unscaledTimeAsDouble() { return gCurrent->unscaledTime; }

void Time::SetTimeScale(float scale) { gCurrent->timeScale = scale < 0 ? 0 : scale; }

void Time::SetFixedDeltaTime(float step) {
  // The negated test also refuses NaN, for which step > 0 is false.
  if (!(step > 0)) {
    Debug::LogWarning("fixed time step must be positive; kept at the old value");
    return;
  }
  gCurrent->fixedDeltaTime = step;
}

}  // namespace engine

