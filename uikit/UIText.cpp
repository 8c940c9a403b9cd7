#include "uikit/UIText.h"

#include <vector>

#include "engine/core/TextForm.h"
#include "uikit/ResolutionConstant.h"
#include "uikit/mgrFont.h"

void UIText::Set(const std::string& font, const std::string& text, const engine::Color& color) {
  m_Font = mgrFont::Instance().getFont(font);
  m_Text = text;
  m_Color = color;
  Layout();
}

void UIText::SetText(const std::string& text) {
  m_Text = text;
  Layout();
}

void UIText::SetColor(const engine::Color& color) {
  m_Color = color;
  Layout();
}

void UIText::SetFont(const std::string& name) {
  m_Font = mgrFont::Instance().getFont(name);
  Layout();
}

void UIText::SetRect(const engine::Rect& rect) {
  m_Rect = rect;
  Layout();
  UIControlVisible::SetClip(rect);
}

void UIText::Draw() {
  if (!m_Parent) return;
  for (auto& s : m_Sprite) m_Parent->DrawSprite(s.get());
}

void UIText::Layout() {
  m_Sprite.clear();
  DrawState::Changed();
  if (!m_Font || m_Text.empty()) return;
  const Font& font = *m_Font;
  const float R = ResolutionConstant::R;
  const float s = m_CharacterSpacing;
  const engine::Rect r = m_Rect;

  std::vector<std::string> lines;
  for (std::string& paragraph : engine::Split(m_Text, '\n')) {
    if (!m_bIsAutoLine) {
      lines.push_back(std::move(paragraph));
      continue;
    }
    std::string line;
    float a = 0;
    for (const std::string& word : engine::Split(paragraph, ' ')) {
      float ww = font.GetTextWidth(word, s);
      a += ww;
      if (a <= 0.95f * r.width) {
        line += word;
      } else {
        if (!line.empty()) lines.push_back(line);
        line = word;
        a = ww;
      }
      line += ' ';
      a = a + s + font.GetTextWidth(" ");
    }
    if (!line.empty()) lines.push_back(line);
  }

  const float cellW = static_cast<float>(font.CellWidth());
  const float cellH = static_cast<float>(font.CellHeight());
  const float halfCell = static_cast<float>(font.CellWidth() / 2);
  const float pitch = (cellH + m_LineSpacing * R) * R;
  for (size_t j = 0; j < lines.size(); ++j) {
    const std::string& line = lines[j];
    float dx = 0, dy = 0;
    float wl = font.GetTextWidth(line, s);
    if (m_AlignStyle == center) {
      dx = (r.width - wl) * 0.5f;
      dy = -(0.9f * r.height - cellH * R) * 0.5f;
    } else if (m_AlignStyle == right) {
      dx = r.width - wl;
    }
    float x = 0;
    float y = r.y + r.height - pitch * static_cast<float>(j + 1) + cellH * R * 0.5f;
    for (char c : line) {
      auto quad = std::make_unique<UISprite>();
      quad->SetPosition(engine::Vector2(r.x + x + halfCell * R + dx, y + dy));
      quad->SetSize(engine::Vector2(cellW * R, cellH * R));
      quad->SetMaterial(font.getTexture());
      quad->SetTextureRect(font.CellRect(font.GlyphIndex(c)));
      quad->SetColor(m_Color);
      if (m_Clip) quad->SetClip(m_ClipRect);
      m_Sprite.push_back(std::move(quad));
      x += font.getCharWidth(c) + s;
    }
  }
}
