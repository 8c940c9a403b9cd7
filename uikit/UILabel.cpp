/*
 * Turns a string into positioned glyph quads and hands them to the parent on Draw. Changes to
 * font, text, spacing or rectangle discard the quads and build them again in UpdateText, while a
 * colour change is written into the existing ones.
 */
#include "uikit/UILabel.h"

void UILabel::SetFont(std::shared_ptr<UIFontInfo> font) {
  m_Font = std::move(font);
  UpdateText();
}

void UILabel::SetText(const std::string& text) {
  m_Text = text;
  UpdateText();
}

void UILabel::SetCharacterSpacing(float spacing) {
  m_CharacterSpacing = spacing;
  UpdateText();
}

void UILabel::SetLineSpacing(float spacing) {
  m_LineSpacing = spacing;
  UpdateText();
}

void UILabel::SetRect(const engine::Rect& rect) {
  m_Rect = rect;
  UpdateText();
}

void UILabel::SetColor(const engine::Color& color) {
  m_Color = color;
  for (auto& s : m_Sprite) s->SetColor(color);
}

int UILabel::GetTextWidth(const std::string& text) const {
  return m_Font ? m_Font->GetTextWidth(text) : 0;
}

void UILabel::UpdateText() {
  m_Sprite.clear();
  DrawState::Changed();
  if (!m_Font || m_Text.empty()) return;
  const float h = m_Font->GetHeight();
  const engine::Rect r = m_Rect;
  if (r.height < h) return;
  float line = 0, column = 0;
  for (uint32_t c : UIFontInfo::Characters(m_Text)) {
    if (c == '\r' || c == '\n') {
      line += h + m_LineSpacing;
      column = 0;
      // With rectangle height 50, font height 20 and line spacing 5, lines start at 0 and 25; a
      // third at 50 would reach 70, so layout ends.
      if (line + h > r.height) return;
      continue;
    }
    const float w = m_Font->GetWidth(c);
    // This ends the whole label, so text after a later line break is dropped too.
    if (column + w > r.width) return;
    auto quad = std::make_unique<UISprite>();
    quad->SetPosition(engine::Vector2(r.x + column + w / 2, r.y + line + h / 2));
    quad->SetSize(engine::Vector2(w, h));
    quad->SetMaterial(m_Font->GetMaterial());
    quad->SetTextureRect(m_Font->GetUVRect(c));
    quad->SetColor(m_Color);
    if (m_Clip) quad->SetClip(m_ClipRect);
    m_Sprite.push_back(std::move(quad));
    column += w + m_CharacterSpacing;
  }
}

void UILabel::Draw() {
  if (!m_Parent) return;
  for (auto& s : m_Sprite) m_Parent->DrawSprite(s.get());
}
