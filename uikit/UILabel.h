#pragma once
// A control that lays a string out in a glyph-table font (UIFontInfo) as one quad per
// character: left-aligned from the bottom of its rectangle, the first line at the bottom and
// each further line above it, new lines only at CR or LF (each counts on its own). Layout
// stops at the first character or line that would leave the rectangle.
#include <memory>
#include <string>

#include "uikit/UIControlVisible.h"
#include "uikit/UIFontInfo.h"

class UILabel : public UIControlVisible {
 public:
  UILabel() = default;

  // Each stores its value and lays the label out again.
  void SetFont(std::shared_ptr<UIFontInfo> font);
  void SetText(const std::string& text);
  void SetCharacterSpacing(float spacing);
  void SetLineSpacing(float spacing);
  void SetRect(const engine::Rect& rect) override;
  // Recolours the quads there are, without a new layout.
  void SetColor(const engine::Color& color);

  const std::shared_ptr<UIFontInfo>& GetFont() const { return m_Font; }
  const std::string& GetText() const { return m_Text; }
  const engine::Color& GetColor() const { return m_Color; }
  // The font's width of the text, 0 without a font.
  int GetTextWidth(const std::string& text) const;

  void UpdateText();
  void Draw() override;

 private:
  std::shared_ptr<UIFontInfo> m_Font;
  engine::Color m_Color = engine::Color::white();
  float m_CharacterSpacing = 0;
  float m_LineSpacing = 0;
  std::string m_Text;
};
