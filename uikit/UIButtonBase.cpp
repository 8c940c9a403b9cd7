/*
 * Draws a button from three sprites, one per state, with an optional hover sprite added while it
 * is pressed. State values serve directly as sprite indices in the setters and in Draw. This class
 * only reads m_State and m_Enable to choose the picture.
 */
#include "uikit/UIButtonBase.h"

UIButtonBase::UIButtonBase() { CreateSprite(3); }

void UIButtonBase::SetTexture(State state, std::shared_ptr<engine::Material> material,
                              const engine::Rect& textureRect) {
  SetSpriteTexture(state, std::move(material), textureRect);
}

void UIButtonBase::SetTexture(State state, std::shared_ptr<engine::Material> material,
                              const engine::Rect& textureRect, engine::Vector2 size) {
  SetSpriteTexture(state, std::move(material), textureRect, size);
}

void UIButtonBase::SetTextureSize(State state, engine::Vector2 size) { SetSpriteSize(state, size); }

void UIButtonBase::SetColor(State state, const engine::Color& color) {
  SetSpriteColor(state, color);
}

void UIButtonBase::SetRotate(float rotate) {
  // All three sprites get the angle, so a change of state doesn't alter the rotation and GetRotate
  // may read whichever sprite is current.
  for (int i = 0; i < 3; ++i) SetSpriteRotation(i, rotate);
}

float UIButtonBase::GetRotate() const { return GetSpriteRotation(m_State); }

void UIButtonBase::SetHoverSprite(std::shared_ptr<engine::Material> material,
                                  const engine::Rect& textureRect) {
  SetHoverSprite(std::move(material), textureRect, engine::Vector2(0, 0));
}

void UIButtonBase::SetHoverSprite(std::shared_ptr<engine::Material> material,
                                  const engine::Rect& textureRect, engine::Vector2 centerDelta) {
  m_HoverSprite = std::make_unique<UISprite>();
  DrawState::Changed();
  m_HoverSprite->SetMaterial(std::move(material));
  m_HoverSprite->SetTextureRect(textureRect);
  // The hover sprite is drawn at the size of its texture rectangle, whatever the size of the
  // button.
  m_HoverSprite->SetSize(textureRect.size());
  m_HoverSprite->SetPosition(m_Rect.center() + centerDelta);
  m_HoverCenterDelta = centerDelta;
}

void UIButtonBase::SetClip(const engine::Rect& clipRect) {
  UIControlVisible::SetClip(clipRect);
  // The hover sprite is held apart from m_Sprite, so it is given the clip separately.
  if (m_HoverSprite) m_HoverSprite->SetClip(clipRect);
}

void UIButtonBase::PlaceRect(const engine::Rect& rect) {
  m_Rect = rect;
  // The hover sprite needs no move here, because Draw places it from m_Rect each time it is shown.
  for (auto& s : m_Sprite) s->SetPosition(rect.center());
}

void UIButtonBase::Draw() {
  if (!m_Parent) return;
  // Tested before the state, so a disabled button shows its Disabled sprite even if m_State is
  // still Pressed.
  if (!m_Enable) {
    m_Parent->DrawSprite(m_Sprite[Disabled].get());
  } else if (m_State == Normal) {
    m_Parent->DrawSprite(m_Sprite[Normal].get());
  } else if (m_State == Pressed) {
    m_Parent->DrawSprite(m_Sprite[Pressed].get());
    if (m_HoverSprite) {
      m_HoverSprite->SetPosition(m_Rect.center() + m_HoverCenterDelta);
      m_Parent->DrawSprite(m_HoverSprite.get());
    }
  }
}
