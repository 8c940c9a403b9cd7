#include "uikit/UITextButton.h"

void UITextButton::SetText(const std::string& font, const std::string& text,
                           const engine::Color& color) {
  m_Text.Set(font, text, color);
  m_Text.SetAlignStyle(UIText::center);
  m_Text.SetRect(m_Rect);
  m_Text.SetParent(this);
}

void UITextButton::SetTextColor(const engine::Color& normalColor,
                                const engine::Color& pressedColor) {
  m_NormalColor = normalColor;
  m_PressedColor = pressedColor;
}

void UITextButton::Draw() {
  DrawState::Live();
  UIClickButton::Draw();
  const engine::Color* color = m_State == Normal    ? &m_NormalColor
                               : m_State == Pressed ? &m_PressedColor
                                                    : nullptr;
  // Recolouring lays the caption out again every frame, so it follows the sprite scale of the
  // moment and caption settings changed since SetText.
  if (color) m_Text.SetColor(*color);
  m_Text.Draw();
}

void UITextButton::DrawSprite(UISprite* sprite) {
  if (m_Parent) m_Parent->DrawSprite(sprite);
}

void UITextButton::SendEvent(UIControl* control, int command, float wparam, float lparam) {
  if (m_Parent) m_Parent->SendEvent(control, command, wparam, lparam);
}
