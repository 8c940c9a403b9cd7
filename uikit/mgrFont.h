#pragma once
// Loads cell bitmap fonts by name and keeps them for the life of the process. A font named N is
// the material N + "_M" (its main texture holds the cells) and the text asset
// "uikit/" + N + "_cfg" (content/resources/uikit/N_cfg.txt): line 1 holds six integers
// (texture width, texture height, cell width, cell height, cell x offset, cell y offset), line 2
// the advance widths from code 32 on, single blanks between numbers.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "uikit/Font.h"

class mgrFont {
 public:
  // Where the fonts' text assets live among the resources.
  static constexpr std::string_view kTextFolder = "uikit/";

  static mgrFont& Instance();

  // The cached font of exactly that name, else loads, parses and caches it. A failure is
  // logged and answers null without caching, so a later request tries again.
  std::shared_ptr<Font> getFont(const std::string& fontName);

  // Forgets every font (tests).
  static void ResetForTests();

 private:
  mgrFont() = default;
  std::unique_ptr<std::unordered_map<std::string, std::shared_ptr<Font>>> _fonts;
};
