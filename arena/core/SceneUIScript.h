#pragma once
// A frame-rate meter for a debugging display: the mean rate over every `updateInterval`
// seconds, as "FPS:" + the value.
#include <string>

#include "engine/scene/Component.h"

class SceneUIScript : public engine::Behaviour {
 public:
  float updateInterval = 2;

  void Start() override;
  void Update() override;
  const std::string& FpsStr() const { return fpsStr; }

 private:
  float frames = 0;
  float timeLeft = 0;
  std::string fpsStr;
  float accum = 0;
};
