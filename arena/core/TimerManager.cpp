/*
 * Keeps interval timers in one process-wide table, where a slot stays empty until it is set and
 * its callers share one stamp.
 */
#include "arena/core/TimerManager.h"

#include "engine/core/Clock.h"

TimerManager* TimerManager::GetInstance() {
  static TimerManager instance;
  return &instance;
}

void TimerManager::SetTimer(int slot, float interval, bool doAtStart) {
  if (slot < 0 || slot >= kSlots) return;
  TimerInfo info;
  info.lastDoTime = doAtStart ? -9999.0f : engine::Time::time();
  info.interval = interval;
  // Replaces any timer already in the slot, which also restarts its wait.
  timerInfos[static_cast<size_t>(slot)] = info;
}

bool TimerManager::Ready(int slot) const {
  if (slot < 0 || slot >= kSlots || !timerInfos[static_cast<size_t>(slot)]) return false;
  const TimerInfo& info = *timerInfos[static_cast<size_t>(slot)];
  return engine::Time::time() - info.lastDoTime > info.interval;
}

void TimerManager::Do(int slot) {
  // An empty slot is left empty, so Do alone can't make it ready.
  if (slot < 0 || slot >= kSlots || !timerInfos[static_cast<size_t>(slot)]) return;
  timerInfos[static_cast<size_t>(slot)]->lastDoTime = engine::Time::time();
}
