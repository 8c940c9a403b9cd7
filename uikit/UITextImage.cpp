#include "uikit/UITextImage.h"

void UITextImage::SetText(const std::string& font, const std::string& text,
                          const engine::Color& color) {
  m_Text.Set(font, text, color);
  m_Text.SetAlignStyle(UIText::center);
  m_Text.SetRect(m_Rect);
  m_Text.SetParent(this);
}

void UITextImage::SetTextAlign(UIText::enAlignStyle style) {
  m_Text.SetAlignStyle(style);
  m_Text.SetRect(m_Rect);
}

void UITextImage::Draw() {
  UIImage::Draw();
  m_Text.Draw();
}

void UITextImage::DrawSprite(UISprite* sprite) {
  if (m_Parent) m_Parent->DrawSprite(sprite);
}
