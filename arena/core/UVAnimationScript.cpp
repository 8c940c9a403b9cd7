/*
 * Turns game time into a texture offset that wraps once per unit scrolled, on the enabled axes.
 */
#include "arena/core/UVAnimationScript.h"

#include <cmath>

#include "engine/assets/Material.h"
#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObjectCore.h"

void UVAnimationScript::Update() {
  if (!u && !v) return;
  float t = engine::Time::time() * scrollSpeed;
  // floor also wraps negative speeds forward: t = -0.25 gives 0.75.
  float o = t - std::floor(t);
  if (auto* renderer = GetComponent<engine::Renderer>())
    renderer->material()->SetTextureOffset(texturePropertyName, engine::Vector2(u ? o : 0, v ? o : 0));
}
