/*
 * Loads a font's line height and glyph rows into tables indexed by character code, and decodes
 * UTF-8 so that text can be measured. The constructor does all the reading; later lookups use only
 * the tables. Faults are logged rather than thrown, and a slot without a good row keeps width 0.
 */
#include "uikit/UIFontInfo.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/TextForm.h"
#include "uikit/Configure.h"

UIFontInfo::UIFontInfo(const std::string& name, std::shared_ptr<engine::Material> material,
                       std::shared_ptr<engine::TextAsset> conf)
    : m_Material(std::move(material)), m_Conf(std::move(conf)) {
  const std::string where = "UIFontInfo \"" + name + "\": ";
  if (!m_Conf) {
    engine::Debug::LogError(where + "no glyph table");
    return;
  }
  Configure doc;
  std::string error;
  // A failed Load does not end the constructor: the height and any rows the document still holds
  // are read below.
  if (!doc.Load(m_Conf->text, &error))
    engine::Debug::LogError(where + "glyph table \"" + m_Conf->name + "\" is malformed (" + error +
                            "); its glyph list is not read");

  std::optional<std::string> height = doc.GetSingle(name, "height");
  std::optional<int> h = height ? engine::ParseInt(*height) : std::nullopt;
  if (h) {
    m_Height = static_cast<float>(*h);
  } else {
    engine::Debug::LogError(where + "no whole-number \"height\" in section [" + name + "]");
  }

  const int rows = doc.CountArray2(name, "chars");
  for (int i = 0; i < rows; ++i) {
    std::optional<int> code;
    std::optional<float> item[4];
    // The count is tested first because the GetArray2 results below are dereferenced unchecked, up
    // to item 5.
    bool ok = doc.CountArray2(name, "chars", i) >= 6;
    if (ok) {
      code = engine::ParseInt(*doc.GetArray2(name, "chars", i, 0));
      for (int k = 0; k < 4; ++k) {
        item[k] = engine::ParseFloat(*doc.GetArray2(name, "chars", i, 2 + k));
        ok = ok && item[k].has_value();
      }
    }
    if (!ok || !code || *code < 0 || *code >= kSlots) {
      engine::Debug::LogError(where + "glyph row " + std::to_string(i) +
                              " is not a code 0 to 511 and five numbers; skipped");
      continue;
    }
    // A code listed twice keeps its later good row.
    size_t slot = static_cast<size_t>(*code);
    m_UVRect[slot] = engine::Rect(*item[0], *item[1], *item[2], *item[3]);
    m_Width[slot] = *item[2];
  }
}

int UIFontInfo::GetTextWidth(std::string_view text) const {
  int width = 0;
  // Each width is cut before it is added, so two glyphs of 7.6 give 14, not 15.
  for (uint32_t c : Characters(text)) width += static_cast<int>(GetWidth(c));
  return width;
}

std::vector<uint32_t> UIFontInfo::Characters(std::string_view text) {
  std::vector<uint32_t> out;
  size_t i = 0;
  while (i < text.size()) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the number of continuation bytes; -1 marks a byte that cannot
    // start a sequence.
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    uint32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1Fu) : extra == 2 ? (b & 0x0Fu) : (b & 0x07u);
    // Keeps a sequence cut off by the end of the text from being read past it.
    bool ok = extra >= 0 && i + static_cast<size_t>(extra) < text.size();
    for (int k = 1; ok && k <= extra; ++k) {
      unsigned char cont = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((cont & 0xC0) != 0x80) ok = false;
      // Each continuation byte adds six bits: for C3 A9, c starts as 3 and becomes (3 << 6) | 0x29
      // = 0xE9.
      c = (c << 6) | (cont & 0x3Fu);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Steps over one byte only, so a valid character right after a broken sequence is still
      // decoded.
      ++i;
      continue;
    }
    out.push_back(c);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}
