/*
 * Schedules the destruction once, counted from Start.
 */
#include "party/hub/DestroyByTime.h"

#include "engine/core/Clock.h"
#include "engine/scene/Runtime.h"

void DestroyByTime::Start() { engine::Destroy(gameObject(), LifeTime); }
