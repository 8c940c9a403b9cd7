#pragma once
// A material pulse: the own material's colour property swings in alpha and/or brightness,
// stepped every 0.02 s or more. Both animations share one direction flag.
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

class AlphaAnimationScript : public engine::Behaviour {
 public:
  float maxAlpha = 1, minAlpha = 0;
  float animationSpeed = 5.5f;
  float maxBright = 1, minBright = 0;
  bool enableAlphaAnimation = false;
  bool enableBrightAnimation = false;
  std::string colorPropertyName = "_TintColor";
  bool increasing = true;
  // Not read here: the player's power-buff glow takes it.
  engine::Color startColor{1, 235.0f / 255, 4.0f / 255, 1};

  void Update() override;

 private:
  float deltaTime = 0;
};
