/*
 * Steps the position directly at the fixed rate: Speed 100 with a step of 0.02 s gives 2 units a
 * step.
 */
#include "survival/world/ProjectileMove.h"

#include "engine/core/Clock.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Runtime.h"

void ProjectileMove::Start() { engine::Destroy(gameObject(), 2); }

void ProjectileMove::FixedUpdate() {
  transform()->SetPosition(transform()->position() + transform()->forward() * (Speed * engine::Time::fixedDeltaTime()));
}
