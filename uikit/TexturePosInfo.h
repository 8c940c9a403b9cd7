#pragma once
// A picture inside an atlas: the material, the texture rectangle (atlas pixels from the upper-left
// corner) and the size to draw it at, (0, 0) when none was given. The material belongs to the
// material cache; the record only shares it.
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

struct TexturePosInfo {
  std::shared_ptr<engine::Material> m_Material;
  engine::Rect m_TexRect;
  engine::Vector2 m_Size;

  TexturePosInfo() = default;
  TexturePosInfo(std::shared_ptr<engine::Material> material, const engine::Rect& texRect)
      : m_Material(std::move(material)), m_TexRect(texRect) {}
  TexturePosInfo(std::shared_ptr<engine::Material> material, const engine::Rect& texRect,
                 engine::Vector2 size)
      : m_Material(std::move(material)), m_TexRect(texRect), m_Size(size) {}
};
