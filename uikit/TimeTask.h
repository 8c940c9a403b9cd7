#pragma once
// A repeating timer: one period after it starts, and every period after, it calls back with
// bFinish false; with a call limit N above 0, one period after the N-th call it calls once more
// with bFinish true and stops (N + 1 calls in all). A limit of 0 or less repeats for ever; a
// period of 0 calls every frame. Only calls made count, so a task without a callback never
// reaches its limit. It runs on scaled game time; time beyond a period is dropped.
#include <cstdint>

#include "uikit/Task.h"

class TimeTask : public Task {
 public:
  TimeTask() = default;

  void SetCallbackTime(float seconds) { m_fCallBackTime = seconds; }
  void SetMaxCallTimes(int32_t calls) { m_iMaxCallTimes = calls; }

  void Update() override;

 private:
  float m_fDuringTime = 0;
  float m_fCallBackTime = 0;
  int32_t m_iMaxCallTimes = 0;
};
