#pragma once
// A 2D sprite that shows one image frame: a material and a rectangle of its texture.
#include <memory>

#include "uikit/Sprite2D.h"

class Sprite2DStatic : public Sprite2D {
 public:
  struct Frame {
    std::shared_ptr<engine::Material> Material;
    engine::Rect TextureRect;
  };

  Sprite2DStatic() = default;

  void SetImageFrame(const Frame& frame) {
    SetMaterial(frame.Material);
    SetTextureRect(frame.TextureRect);
  }
};
