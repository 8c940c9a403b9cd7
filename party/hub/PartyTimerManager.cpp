/*
 * Sets the engine's time scale back to 1, normal speed.
 */
#include "party/hub/PartyTimerManager.h"

#include "engine/core/Clock.h"

void PartyTimerManager::TimeBack() { engine::Time::SetTimeScale(1); }
