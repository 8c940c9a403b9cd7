/*
 * Maps characters to glyphs, measures text from their advances and locates their cells in the
 * texture.
 */
#include "uikit/Font.h"

#include <string>

#include "engine/core/Log.h"
#include "uikit/ResolutionConstant.h"

int Font::GlyphIndex(char c) const {
  // Bytes from 128 up would be negative where char is signed.
  int code = static_cast<unsigned char>(c);
  int glyph = code - 32;
  if (glyph >= 0 && glyph < static_cast<int>(_widths.size())) return glyph;
  // insert reports whether the code is new, which limits the warning to one per code and font
  // object.
  if (_reported.insert(code).second) {
    std::string font = _Material ? _Material->name : std::string("font");
    engine::Debug::LogWarning("Font " + font + ": no glyph for character code " +
                              std::to_string(code) + ", shown as a blank");
  }
  return 0;
}

float Font::getCharWidth(char c) const {
  // GlyphIndex gives 0 even without widths, so an empty table must not be indexed.
  float width = _widths.empty() ? 0.0f : _widths[static_cast<size_t>(GlyphIndex(c))];
  return ResolutionConstant::R * (2.0f * static_cast<float>(_cellxOffset) + width);
}

float Font::GetTextWidth(std::string_view text) const {
  float sum = 0;
  for (char c : text) sum += getCharWidth(c);
  return sum;
}

float Font::GetTextWidth(std::string_view text, float CharacterSpacing) const {
  if (text.empty()) return 0;
  return GetTextWidth(text) + CharacterSpacing * static_cast<float>(text.size() - 1);
}

engine::Rect Font::CellRect(int glyph) const {
  int columns = _cellWidth > 0 ? _texWidth / _cellWidth : 0;
  float w = static_cast<float>(_cellWidth), h = static_cast<float>(_cellHeight);
  if (columns == 0) return {w * static_cast<float>(glyph), 0, w, h};
  // With a 256 wide texture and 32 x 32 cells there are 8 columns: glyph 10 is at (64, 32).
  return {w * static_cast<float>(glyph % columns), h * static_cast<float>(glyph / columns), w, h};
}
