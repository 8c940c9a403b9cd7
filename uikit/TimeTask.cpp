/*
 * Adds up frame time and calls back once per period; ExecuteCallback leaves the state finished, so
 * each non-final call sets it to kDoing again.
 */
#include "uikit/TimeTask.h"

#include "engine/core/Clock.h"

void TimeTask::Update() {
  if (m_State != kDoing) return;
  m_fDuringTime += engine::Time::deltaTime();
  if (m_fDuringTime < m_fCallBackTime) return;
  if (m_iMaxCallTimes > 0 && m_iCallTimes >= m_iMaxCallTimes) {
    ExecuteCallback(true);
    return;
  }
  ExecuteCallback(false);
  m_fDuringTime = 0;
  m_State = kDoing;
}
