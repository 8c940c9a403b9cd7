/*
 * Frame times add up to at least 0.03 s and are then spent in one turn, so no time is lost between
 * steps: at 45 degrees per second, 0.04 s turns 1.8 degrees.
 */
#include "arena/core/RotateByTimeScript.h"

#include "engine/core/Clock.h"
#include "engine/scene/Transform.h"

void RotateByTimeScript::Update() {
  deltaTime += engine::Time::deltaTime();
  if (deltaTime < 0.03f) return;
  transform()->Rotate(rotateSpeed * deltaTime, engine::Space::Self);
  deltaTime = 0;
}
