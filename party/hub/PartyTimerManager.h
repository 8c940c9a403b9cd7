#pragma once
// A time-scale helper that nothing calls.
#include "engine/scene/GameObjectCore.h"

class PartyTimerManager : public engine::Behaviour {
 public:
  static inline engine::Ref<PartyTimerManager> Instance;

  void Start() override { Instance = this; }
  void TimeBack();
  void SlowMotion() {}
};
