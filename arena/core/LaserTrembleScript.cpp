/*
 * Swings the object's x scale at a steady rate between its limits; the frame that finds a limit
 * reached only flips the direction, so the scale can overshoot by one step.
 */
#include "arena/core/LaserTrembleScript.h"

#include "engine/core/Clock.h"
#include "engine/scene/Transform.h"

void LaserTrembleScript::Update() {
  engine::Vector3 s = transform()->localScale();
  if (increasing) {
    if (s.x >= maxScaleX) {
      increasing = false;
      return;
    }
    s.x += scaleSpeed * engine::Time::deltaTime();
  } else {
    if (s.x <= minScaleX) {
      increasing = true;
      return;
    }
    s.x -= scaleSpeed * engine::Time::deltaTime();
  }
  transform()->SetLocalScale(s);
}
