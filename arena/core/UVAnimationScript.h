#pragma once
// A scrolling texture: the own material's texture offset follows the game time.
#include <string>

#include "engine/scene/Component.h"

class UVAnimationScript : public engine::Behaviour {
 public:
  bool u = true, v = true;
  float scrollSpeed = 1;
  std::string texturePropertyName = "_MainTex";
  void Update() override;
};
