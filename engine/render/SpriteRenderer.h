#pragma once
// Draws one sprite, tinted and optionally flipped, in a sorting layer and order.
#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() = default;
  std::shared_ptr<Sprite> sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  // The sprite's rectangle in world units around its pivot; zero size without a sprite.
  Bounds bounds() const override;
};

}  // namespace engine
