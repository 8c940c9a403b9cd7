#pragma once
// A sprite: a rectangle of a texture, in texture pixels from the lower-left corner.
#include <memory>
#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

struct Texture;  // engine/assets

struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  Rect rect;                       // pixels of the texture
  Vector2 pivot = Vector2(0.5f, 0.5f);  // normalised within rect
  float pixelsPerUnit = 100;
};

}  // namespace engine
