/*
 * Pulses one colour property on the renderer's material by reading the colour back at each step,
 * shifting it and writing it out again.
 */
#include "arena/core/AlphaAnimationScript.h"

#include <algorithm>

#include "engine/assets/Material.h"
#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObjectCore.h"

void AlphaAnimationScript::Update() {
  deltaTime += engine::Time::deltaTime();
  if (deltaTime < 0.02f) return;
  auto* renderer = GetComponent<engine::Renderer>();
  std::shared_ptr<engine::Material> m = renderer ? renderer->material() : nullptr;
  engine::Color c(1, 1, 1, 1);
  if ((enableAlphaAnimation || enableBrightAnimation) && m && m->HasProperty(colorPropertyName))
    c = m->GetColor(colorPropertyName);
  float step = animationSpeed * deltaTime;
  if (enableAlphaAnimation) {
    if (increasing) {
      // The clamp lands exactly on maxAlpha, which lets the equality test below work. At speed
      // 5.5, a 0.02 s step moves alpha by 0.11.
      c.a = std::clamp(c.a + step, minAlpha, maxAlpha);
      if (c.a == maxAlpha) increasing = false;
    } else {
      c.a = std::clamp(c.a - step, minAlpha, maxAlpha);
      if (c.a == minAlpha) increasing = true;
    }
  }
  if (enableBrightAnimation) {
    if (increasing) {
      // Brightness is not clamped: the first channel to reach a limit turns all three, and it can
      // overshoot by part of a step.
      c.r += step;
      c.g += step;
      c.b += step;
      if (c.r >= maxBright || c.g >= maxBright || c.b >= maxBright) increasing = false;
    } else {
      c.r -= step;
      c.g -= step;
      c.b -= step;
      if (c.r <= minBright || c.g <= minBright || c.b <= minBright) increasing = true;
    }
  }
  if (m) m->SetColor(colorPropertyName, c);
  deltaTime = 0;
}
