#pragma once
// A string laid out in a cell bitmap font as one quad per character (blanks included), lines
// from the top of the rectangle, with optional word wrap at 0.95 of the rectangle's width,
// three alignments, extra character and line spacing and one colour. Sizes follow the sprite
// scale at the moment of layout. Once the rectangle has been set the text is clipped to it.
//
// The line pitch is (cell height + line spacing x R) x R: the spacing is scaled twice, on
// purpose. Wrapped lines keep the blank after their last word, and it counts in the width that
// centring and right alignment use.
#include <memory>
#include <string>

#include "uikit/Font.h"
#include "uikit/UIControlVisible.h"

class UIText : public UIControlVisible {
 public:
  enum enAlignStyle { left = 0, center = 1, right = 2 };

  UIText() = default;

  // Looks the font up by name, stores all three and lays out.
  void Set(const std::string& font, const std::string& text, const engine::Color& color);
  void SetText(const std::string& text);
  void SetColor(const engine::Color& color);
  // By name through mgrFont, then lays out.
  void SetFont(const std::string& name);
  const std::string& GetText() const { return m_Text; }

  // The font object itself; setting it does not lay out.
  const std::shared_ptr<Font>& GetFont() const { return m_Font; }
  void SetFont(std::shared_ptr<Font> font) { m_Font = std::move(font); }

  // These take effect at the next layout.
  float CharacterSpacing() const { return m_CharacterSpacing; }  // screen pixels
  void SetCharacterSpacing(float spacing) { m_CharacterSpacing = spacing; }
  float LineSpacing() const { return m_LineSpacing; }  // font pixels
  void SetLineSpacing(float spacing) { m_LineSpacing = spacing; }
  bool AutoLine() const { return m_bIsAutoLine; }
  void SetAutoLine(bool autoLine) { m_bIsAutoLine = autoLine; }
  enAlignStyle AlignStyle() const { return m_AlignStyle; }
  void SetAlignStyle(enAlignStyle style) { m_AlignStyle = style; }
  const engine::Color& Color() const { return m_Color; }

  // Stores the rectangle, lays out, then clips the control and every quad to the rectangle.
  void SetRect(const engine::Rect& rect) override;

  void Draw() override;

 private:
  void Layout();

  std::string m_Text;
  std::shared_ptr<Font> m_Font;  // shared with mgrFont
  float m_LineSpacing = 1;
  float m_CharacterSpacing = 1;
  engine::Color m_Color = engine::Color::black();
  bool m_bIsAutoLine = true;
  enAlignStyle m_AlignStyle = left;
};
