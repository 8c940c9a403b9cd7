/*
 * Start draws the target size once, then Update adds the same amount to all three axes until x
 * reaches it.
 */
#include "arena/core/ScaleAnimationScript.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"

void ScaleAnimationScript::Start() { destScale = engine::Random::RangeF(destScaleMin, destScaleMax); }

void ScaleAnimationScript::Update() {
  engine::Vector3 s = transform()->localScale();
  // Only x is compared, and the last step may overshoot the target by up to one frame's growth.
  if (s.x >= destScale) return;
  float g = engine::Time::deltaTime() * scaleSpeed;
  transform()->SetLocalScale(s + engine::Vector3(g, g, g));
}
