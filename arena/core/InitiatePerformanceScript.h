#pragma once
// Warms up the Zombie's dead-body template: every second it makes ten copies and destroys them.
#include "arena/core/Timer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class ResourceConfigScript;

class InitiatePerformanceScript : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::Behaviour> rConfig;
  Timer timer;
};
