/*
 * Scrolls a texture offset and grows the object evenly on all axes, with a random phase and size
 * limit from Start, so bubbles made together differ.
 */
#include "arena/core/PopoAnimationScript.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Material.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObjectCore.h"

void PopoAnimationScript::Start() {
  rndUV = engine::Random::RangeF(0, 1);
  // The upper bound is exclusive: 2, 3 or 4. Update turns 3 into a limit of 3 * 0.1 + 0.1 = 0.4.
  rndScale = engine::Random::RangeI(2, 5);
}

void PopoAnimationScript::Update() {
  float t = engine::Time::time() * scrollSpeed + rndUV;
  // Keeps the fraction only, so 2.7 gives 0.7.
  float o = t - std::floor(t);
  if (u || v)
    if (auto* renderer = GetComponent<engine::Renderer>())
      renderer->material()->SetTextureOffset(texturePropertyName, engine::Vector2(u ? o : 0, v ? o : 0));
  currentScale = std::clamp(currentScale + engine::Time::deltaTime() * scaleSpeed, 0.01f,
                            static_cast<float>(rndScale) * 0.1f + 0.1f);
  transform()->SetLocalScale(engine::Vector3(currentScale, currentScale, currentScale));
}
