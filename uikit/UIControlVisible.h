#pragma once
// A control that owns an array of quads: buttons own three (one per state), images one, text
// one per character. Every call takes an index into that array; an index outside it is a
// caller error, logged and ignored.
#include <memory>
#include <vector>

#include "uikit/UIControl.h"
#include "uikit/UISprite.h"

class UIControlVisible : public UIControl {
 public:
  UIControlVisible() = default;

  // Replaces the quads with `number` new ones (0 gives none).
  void CreateSprite(int number);
  int SpriteCount() const { return static_cast<int>(m_Sprite.size()); }
  // The quad at index, or null outside the array.
  UISprite* GetSprite(int index) const;

  // Material and texture rectangle; the display size becomes the rectangle's size unless one
  // is given.
  void SetSpriteTexture(int index, std::shared_ptr<engine::Material> material,
                        const engine::Rect& textureRect);
  void SetSpriteTexture(int index, std::shared_ptr<engine::Material> material,
                        const engine::Rect& textureRect, engine::Vector2 size);
  void SetSpriteSize(int index, engine::Vector2 size);
  // The centre of the quad.
  void SetSpritePosition(int index, engine::Vector2 position);
  void SetSpriteColor(int index, const engine::Color& color);
  void SetSpriteRotation(int index, float rotation);
  float GetSpriteRotation(int index) const;

  // Clip the control's hit test and every quad it owns now.
  void SetClip(const engine::Rect& clipRect) override;
  void ClearClip() override;

 protected:
  std::vector<std::unique_ptr<UISprite>> m_Sprite;
};
