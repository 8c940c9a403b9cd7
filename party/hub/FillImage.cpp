/*
 * Advances the fill by each frame's share of waitTime.
 */
#include "party/hub/FillImage.h"

#include "engine/core/Clock.h"

void FillImage::Update() {
  // The check on waitTime also guards the division below.
  if (cooldown && waitTime > 0)
    cooldown->SetFillAmount(cooldown->fillAmount() + 1.0f / waitTime * engine::Time::deltaTime());
}
