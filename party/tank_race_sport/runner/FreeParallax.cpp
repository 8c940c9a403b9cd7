/*
 * Shifts the layer each frame by Speed times the frame time; a negative Speed drifts it backwards.
 */
#include "party/tank_race_sport/runner/FreeParallax.h"

#include "engine/core/Clock.h"

void FreeParallax::Update() {
  transform()->SetPosition(transform()->position() + transform()->right() * (Speed * engine::Time::deltaTime()));
}
