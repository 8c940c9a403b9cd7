#pragma once
// Records when it started; nothing else.
#include "engine/core/Clock.h"
#include "engine/scene/Component.h"

class ScreenDirection : public engine::Behaviour {
 public:
  float startTime = 0;
  void Start() override { startTime = engine::Time::time(); }
  void ResetDirection() {}
};
