/*
 * Ties a control to a single sprite, index 0, and turns a press and release by the same finger
 * into a Click. The constructor creates that sprite, which the setters and Draw then work on.
 */
#include "uikit/UIImage.h"

using engine::TouchPhase;

UIImage::UIImage() { CreateSprite(1); }

void UIImage::SetRect(const engine::Rect& rect) {
  m_Rect = rect;
  SetSpritePosition(0, rect.center());
}

void UIImage::SetTexture(std::shared_ptr<engine::Material> material,
                         const engine::Rect& textureRect) {
  SetSpriteTexture(0, std::move(material), textureRect);
}

void UIImage::SetTexture(std::shared_ptr<engine::Material> material,
                         const engine::Rect& textureRect, engine::Vector2 size) {
  SetSpriteTexture(0, std::move(material), textureRect, size);
}

void UIImage::Draw() {
  if (m_Parent && !m_Sprite.empty()) m_Parent->DrawSprite(m_Sprite[0].get());
}

bool UIImage::HandleInput(UITouchInner touch) {
  if (touch.phase == TouchPhase::Began) {
    // A later press by another finger replaces this one, so only the newest finger's release can
    // click.
    m_TouchFingerId = touch.fingerId;
    return false;
  }
  if (touch.phase == TouchPhase::Ended && touch.fingerId == m_TouchFingerId &&
      PtInRect(touch.position)) {
    // The finger is let go before the event: a handler may delete this image.
    m_TouchFingerId = -1;
    if (m_Parent) m_Parent->SendEvent(this, Click, 0, 0);
    return true;
  }
  return false;
}
