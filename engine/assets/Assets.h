#pragma once
// The asset records that Resources hands out. They are plain data: headless, a texture is its
// size (and perhaps its pixels), a clip its length. Code may also make them in memory and register them by name.
#include <memory>
#include <string>

#include "engine/assets/Material.h"
#include "engine/assets/Texture.h"
#include "engine/core/Color.h"

namespace engine {

struct TextAsset {
  std::string name;
  std::string text;
};

struct AudioClip {
  std::string name;
  float length = 0;  // seconds
};

struct FontAsset {
  std::string name;
  int size = 16;
};

}  // namespace engine
