#pragma once
// A stand-alone generator of the death effects at its own position, every 4 s.
#include "arena/core/Timer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class ResourceConfigScript;

class BodyGeneratorScript : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

 private:
  void PlayDeath();
  engine::Ref<engine::Behaviour> rConfig;
  Timer timer;
};
