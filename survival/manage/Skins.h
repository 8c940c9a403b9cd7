#pragma once
// One skin of the skin shop, set in the scene: a look with its own damage, health and speed.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Texture.h"
#include "engine/render/Sprite.h"

struct Skins {
  std::string SkinName;  // display name and owned-flag key
  std::shared_ptr<engine::Texture> Texture;
  int32_t Value = 0;  // price in gold
  int32_t Dano = 0;
  float Velocidade = 0;
  int32_t Vida = 0;
  std::shared_ptr<engine::Sprite> Icon;
  bool HasSkin = false;
};
