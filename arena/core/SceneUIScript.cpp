#include "arena/core/SceneUIScript.h"

#include "engine/core/Clock.h"
#include "engine/core/TextForm.h"

void SceneUIScript::Start() { timeLeft = updateInterval; }

void SceneUIScript::Update() {
  // Unscaled: a paused game has frames of zero scaled length, which would divide by zero.
  float frameTime = engine::Time::unscaledDeltaTime();
  if (frameTime <= 0) return;
  timeLeft -= frameTime;
  accum += engine::Time::timeScale() / frameTime;
  frames += 1;
  if (timeLeft <= 0) {
    fpsStr = "FPS:" + engine::FormatFloat(accum / frames);
    frames = 0;
    accum = 0;
    timeLeft = updateInterval;
  }
}
