/*
 * Recolours two state quads from the clock before each draw.
 */
#include "uikit/UIColoredButton.h"

#include <cmath>

#include "engine/core/Clock.h"

void UIColoredButton::Draw() {
  DrawState::Live();
  // At time 0.375 phase is 1.5, so alpha is 2 - 1.5 = 0.5.
  float phase = std::fmod(4 * engine::Time::time(), 2.0f);
  float a = phase <= 1 ? phase : 2 - phase;
  const engine::Color& c = animatedColor;
  SetColor(Normal, engine::Color(c.r, c.g, c.b, a));
  SetColor(Pressed, engine::Color(c.r, c.g, c.b, 1));
  UIClickButton::Draw();
}
