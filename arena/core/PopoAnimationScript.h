#pragma once
// A bubble: its texture scrolls and it grows from 0.01 to 0.3, 0.4 or 0.5 at 0.1 a second.
#include <string>

#include "engine/scene/Component.h"

class PopoAnimationScript : public engine::Behaviour {
 public:
  bool u = true, v = true;
  float scrollSpeed = 1;
  float scaleSpeed = 0.1f;
  std::string texturePropertyName = "_MainTex";

  void Start() override;
  void Update() override;

 private:
  float rndUV = 0;
  int rndScale = 2;
  float currentScale = 0;
};
