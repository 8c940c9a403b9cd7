#pragma once
// One quad, drawn whether enabled or not. It also clicks: a press that begins anywhere (the
// image remembers the finger but lets the press go on to the controls beneath) and is
// released over the image sends Click, and the image takes that release.
#include <memory>

#include "uikit/UIControlVisible.h"

class UIImage : public UIControlVisible {
 public:
  enum Command { Click = 0 };

  UIImage();

  // Stores the rectangle and centres the quad on it; the quad's size does not change.
  void SetRect(const engine::Rect& rect) override;
  // Display size = the texture rectangle's size unless one is given.
  void SetTexture(std::shared_ptr<engine::Material> material, const engine::Rect& textureRect);
  void SetTexture(std::shared_ptr<engine::Material> material, const engine::Rect& textureRect,
                  engine::Vector2 size);
  void SetTextureSize(engine::Vector2 size) { SetSpriteSize(0, size); }
  void SetColor(const engine::Color& color) { SetSpriteColor(0, color); }
  void SetRotation(float rotation) { SetSpriteRotation(0, rotation); }
  float GetRotation() const { return GetSpriteRotation(0); }

  void Draw() override;
  bool HandleInput(UITouchInner touch) override;

 protected:
  int m_TouchFingerId = -1;
};
