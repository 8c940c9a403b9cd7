#include "uikit/UITextSelectButton.h"

void UITextSelectButton::SetText(const std::string& font, const std::string& text,
                                 const engine::Color& color) {
  m_Text.Set(font, text, color);
  m_Text.SetAlignStyle(UIText::center);
  m_Text.SetRect(m_Rect);
  m_Text.SetParent(this);
}

void UITextSelectButton::Draw() {
  UISelectButton::Draw();
  m_Text.Draw();
}

void UITextSelectButton::DrawSprite(UISprite* sprite) {
  if (m_Parent) m_Parent->DrawSprite(sprite);
}

void UITextSelectButton::SendEvent(UIControl* control, int command, float wparam, float lparam) {
  if (m_Parent) m_Parent->SendEvent(control, command, wparam, lparam);
}
