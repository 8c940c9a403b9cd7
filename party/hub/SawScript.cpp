/*
 * Spins about z, scaled by frame time for a steady rate.
 */
#include "party/hub/SawScript.h"

#include "engine/core/Clock.h"

void SawScript::Update() { transform()->Rotate(engine::Vector3(0, 0, RotationSpeed * engine::Time::deltaTime())); }
