/*
 * Adds a small turn every frame, whose size and direction follow the sine of time.
 */
#include "survival/world/CameraSwing.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/scene/GameObjectCore.h"

void CameraSwing::Update() {
  const float s = std::sin(engine::Time::time());
  transform()->SetLocalRotation(transform()->localRotation() * engine::Quaternion::Euler(Speed * s));
}
