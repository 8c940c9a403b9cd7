/*
 * Update returns early until 0.02 s have passed.
 */
#include "arena/core/PlayAnimationScript.h"

#include "engine/core/Clock.h"

void PlayAnimationScript::Update() {
  if (engine::Time::time() - lastUpdateTime < 0.02f) return;
  lastUpdateTime = engine::Time::time();
}
