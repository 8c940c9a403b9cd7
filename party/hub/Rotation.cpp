/*
 * Scales Axis by frame time, keeping the turn rate frame-rate independent.
 */
#include "party/hub/Rotation.h"

#include "engine/core/Clock.h"

void Rotation::Update() { transform()->Rotate(Axis * engine::Time::deltaTime()); }
