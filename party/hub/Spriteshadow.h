#pragma once
// A drop shadow for a 2D sprite: a dark copy of the caster's sprite (as it was at start) on a
// child "shadow", one sorting step behind, kept at the caster's x and y plus offset, at z 0.
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/Vector2.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObjectCore.h"

class Spriteshadow : public engine::Behaviour {
 public:
  std::shared_ptr<engine::Material> Mat;
  engine::Vector2 offset = engine::Vector2(-0.01f, -0.01f);
  engine::Ref<engine::SpriteRenderer> sprRendCaster, sprRendShadow;
  engine::Ref<engine::Transform> transCaster, transShadow;

  void Start() override;
  void LateUpdate() override;
};
