#pragma once
// A font whose glyphs are listed one by one in a configuration text (Configure): the section
// named after the font holds "height" (the line height, a whole number) and "chars", one row
// per glyph: code (0 to 511), an unread item, then x, y, width and height of the glyph in the
// font texture's pixels from its upper-left corner. A glyph advances by its rectangle's width.
//
// Slot n is character code n; codes of 512 and above, and codes without a row, use slot 0.
// A table that is missing or faulty is reported in the log; the font keeps what could be read
// (a bad row is skipped, a malformed "chars" list loses the list).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Rect.h"

class UIFontInfo {
 public:
  static constexpr int kSlots = 512;

  UIFontInfo(const std::string& name, std::shared_ptr<engine::Material> material,
             std::shared_ptr<engine::TextAsset> conf);

  const std::shared_ptr<engine::Material>& GetMaterial() const { return m_Material; }
  const std::shared_ptr<engine::TextAsset>& GetConf() const { return m_Conf; }
  const engine::Rect& GetUVRect(uint32_t character) const { return m_UVRect[Slot(character)]; }
  float GetWidth(uint32_t character) const { return m_Width[Slot(character)]; }
  float GetHeight() const { return m_Height; }
  // The sum of every character's width cut to a whole number.
  int GetTextWidth(std::string_view text) const;

  // The characters of a UTF-8 text; a byte that starts no valid sequence reads as U+FFFD.
  static std::vector<uint32_t> Characters(std::string_view text);

 private:
  static size_t Slot(uint32_t character) { return character < kSlots ? character : 0; }

  std::shared_ptr<engine::Material> m_Material;
  std::shared_ptr<engine::TextAsset> m_Conf;
  std::array<engine::Rect, kSlots> m_UVRect{};
  std::array<float, kSlots> m_Width{};
  float m_Height = 0;
};
