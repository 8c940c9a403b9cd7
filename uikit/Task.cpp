#include "uikit/Task.h"

void Task::ExecuteCallback(bool bFinish) {
  if (m_Callback) {
    // A copy: the callback may replace or remove this task.
    CallbackFunc callback = m_Callback;
    ++m_iCallTimes;
    callback(m_CallbackParam, m_AttachParam, bFinish);
  }
  m_State = kFinish;
}
