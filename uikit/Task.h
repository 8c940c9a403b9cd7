#pragma once
// A task on a scene object of its own that calls back with its two parameters. Subclasses
// decide when (TimeTask). A global task survives scene loads.
#include <any>
#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"

enum enTaskState { kReady = 0, kDoing = 1, kFinish = 2 };

// (callback parameter, attached parameter, whether this is the final call)
using CallbackFunc = std::function<void(const std::any& param, const std::any& attach, bool bFinish)>;

class Task : public engine::Behaviour {
 public:
  Task() = default;

  void SetAttachParam(std::any param) { m_AttachParam = std::move(param); }
  void SetCallbackParam(std::any param) { m_CallbackParam = std::move(param); }
  void SetCallback(CallbackFunc callback) { m_Callback = std::move(callback); }
  enTaskState State() const { return m_State; }
  void SetState(enTaskState state) { m_State = state; }
  int32_t CallTimes() const { return m_iCallTimes; }
  bool Global() const { return m_Global; }
  void SetGlobal(bool global) { m_Global = global; }

 protected:
  // Calls back, when a callback is set, and counts the call; the state becomes kFinish
  // either way.
  void ExecuteCallback(bool bFinish);

  enTaskState m_State = kDoing;
  std::any m_AttachParam;
  std::any m_CallbackParam;
  CallbackFunc m_Callback;
  int32_t m_iCallTimes = 0;
  bool m_Global = false;
};
