// A bitmap font's text: any text makes a font or is refused, and a font that is made measures
// and places every character.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "fuzz/FuzzSupport.h"
#include "uikit/mgrFont.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  // Built once per process, because the material is the same for each input; only the text asset
  // below is registered anew.
  static const bool registered = [] {
    auto texture = std::make_shared<engine::Texture>();
    texture->name = "f_M";
    texture->width = 256;
    texture->height = 256;
    auto material = std::make_shared<engine::Material>();
    material->name = "f_M";
    material->mainTexture = texture;
    engine::Resources::Register(material);
    return true;
  }();
  (void)registered;
  auto text = std::make_shared<engine::TextAsset>();
  text->name = std::string(mgrFont::kTextFolder) + "f_cfg";
  text->text = std::string(fuzz::Text(data, size));
  engine::Resources::Register(text);
  // Reset after the new text is registered and before the lookup, so that the font is built from
  // this input and not from an earlier one.
  mgrFont::ResetForTests();
  std::shared_ptr<Font> font = mgrFont::Instance().getFont("f");
  if (!font) return 0;
  std::string all;
  // The counter is an int because a char can't hold 256. The string keeps the zero byte and the
  // bytes above 127, so characters the font has no entry for are measured too.
  for (int c = 0; c < 256; ++c) all.push_back(static_cast<char>(c));
  (void)font->GetTextWidth(all);
  (void)font->GetTextWidth(all, 1.5f);
  for (char c : all) {
    (void)font->getCharWidth(c);
    (void)font->CellRect(font->GlyphIndex(c));
  }
  return 0;
}
