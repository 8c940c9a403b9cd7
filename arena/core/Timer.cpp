/*
 * Compares game time with a stored stamp, so nothing needs ticking.
 */
#include "arena/core/Timer.h"

#include "engine/core/Clock.h"

void Timer::SetTimer(float interval, bool doAtStart) {
  // At time 0, 0 + 9999 exceeds a 5 s interval: ready.
  info->lastDoTime = doAtStart ? -9999.0f : engine::Time::time();
  info->interval = interval;
  start = true;
}

bool Timer::Ready() const { return start && engine::Time::time() - info->lastDoTime > info->interval; }

void Timer::Do() { info->lastDoTime = engine::Time::time(); }
