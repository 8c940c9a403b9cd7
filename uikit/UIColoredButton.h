#pragma once
// A click button whose Normal look pulses: its alpha follows a triangle wave of game time that
// rises from 0 to 1 in 0.25 s and falls back in the next 0.25 s. The Pressed look takes the
// same colour, opaque.
#include "engine/core/Color.h"
#include "uikit/UIClickButton.h"

class UIColoredButton : public UIClickButton {
 public:
  UIColoredButton() = default;

  void SetAnimatedColor(const engine::Color& color) { animatedColor = color; }
  void Draw() override;

 private:
  engine::Color animatedColor = engine::Color(1, 0, 0, 1);
};
