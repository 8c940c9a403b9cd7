#pragma once
// One cell bitmap font: every glyph sits in a fixed-size cell of the material's main texture,
// cells numbered from character code 32 row by row from the upper-left, with one advance width
// per character. Advances are in screen pixels at the current sprite scale.
//
// A character outside the font (below 32, past the last width, any byte of a multi-byte
// letter) is laid out as the blank; the first use of each such code is logged.
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Rect.h"

class Font {
 public:
  Font() = default;

  const std::shared_ptr<engine::Material>& getTexture() const { return _Material; }
  void SetMaterial(std::shared_ptr<engine::Material> material) { _Material = std::move(material); }

  int TextureWidth() const { return _texWidth; }
  void SetTextureWidth(int v) { _texWidth = v; }
  int TextureHeight() const { return _texHeight; }
  void SetTextureHeight(int v) { _texHeight = v; }
  int CellWidth() const { return _cellWidth; }
  void SetCellWidth(int v) { _cellWidth = v; }
  int CellHeight() const { return _cellHeight; }
  void SetCellHeight(int v) { _cellHeight = v; }
  int OffsetX() const { return _cellxOffset; }
  void SetOffsetX(int v) { _cellxOffset = v; }
  int OffsetY() const { return _cellyOffset; }
  void SetOffsetY(int v) { _cellyOffset = v; }
  // Advance widths in font pixels, index = code - 32.
  const std::vector<float>& Widths() const { return _widths; }
  std::vector<float>& Widths() { return _widths; }

  // R x (2 x cell x offset + width of c): the x offset pads the glyph on both sides.
  float getCharWidth(char c) const;
  // The sum of the advances.
  float GetTextWidth(std::string_view text) const;
  // The advances plus one spacing between neighbouring characters; 0 for an empty text.
  float GetTextWidth(std::string_view text, float CharacterSpacing) const;

  // The glyph of c: code - 32, or 0 (the blank) for a character outside the font.
  int GlyphIndex(char c) const;
  // The cell of a glyph in texture pixels from the upper-left corner.
  engine::Rect CellRect(int glyph) const;

 private:
  std::shared_ptr<engine::Material> _Material;
  int _texWidth = 0;
  int _texHeight = 0;
  int _cellWidth = 0;
  int _cellHeight = 0;
  int _cellxOffset = 0;
  int _cellyOffset = 0;
  std::vector<float> _widths;
  mutable std::set<int> _reported;  // codes outside the font already logged
};
