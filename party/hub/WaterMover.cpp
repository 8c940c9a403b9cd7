/*
 * Schedules its own removal at start, then moves by Speed units per second, whatever the frame
 * rate.
 */
#include "party/hub/WaterMover.h"

#include "engine/core/Clock.h"
#include "engine/scene/Runtime.h"

void WaterMover::Start() { engine::Destroy(gameObject(), LifeTime); }

void WaterMover::Update() { transform()->SetPosition(transform()->position() + transform()->up() * Speed * engine::Time::deltaTime()); }
