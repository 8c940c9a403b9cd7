#pragma once
// Notes the time at most every 0.02 s; it has no visible effect.
#include <string>

#include "engine/scene/Component.h"

class PlayAnimationScript : public engine::Behaviour {
 public:
  std::string animationName;
  void Update() override;

 private:
  float lastUpdateTime = 0;
};
