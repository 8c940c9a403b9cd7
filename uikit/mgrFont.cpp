#include "uikit/mgrFont.h"

#include <optional>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/TextForm.h"

namespace {

// The numbers of one cfg line: the line without its surrounding white space, split at single
// blanks; any token that is not a number refuses the line.
template <class T, class Parse>
std::optional<std::vector<T>> Numbers(const std::string& line, Parse parse) {
  std::vector<T> out;
  std::string trimmed = engine::Trim(line);
  if (trimmed.empty()) return out;
  for (const std::string& token : engine::Split(trimmed, ' ')) {
    auto value = parse(token);
    if (!value) return std::nullopt;
    out.push_back(*value);
  }
  return out;
}

}  // namespace

mgrFont& mgrFont::Instance() {
  static mgrFont instance;
  return instance;
}

void mgrFont::ResetForTests() { Instance()._fonts.reset(); }

std::shared_ptr<Font> mgrFont::getFont(const std::string& fontName) {
  if (!_fonts) _fonts = std::make_unique<std::unordered_map<std::string, std::shared_ptr<Font>>>();
  if (auto it = _fonts->find(fontName); it != _fonts->end()) return it->second;

  auto material = engine::Resources::LoadMaterial(fontName + "_M");
  if (!material) {
    engine::Debug::LogWarning("Cannot find text_matertial : " + fontName);
    return nullptr;
  }
  auto text = engine::Resources::LoadText(std::string(kTextFolder) + fontName + "_cfg");
  if (!text || text->text.empty()) {
    engine::Debug::LogWarning("Cannot find font text file : " + fontName);
    return nullptr;
  }

  std::vector<std::string> lines = engine::Split(text->text, '\n');
  auto head = Numbers<int>(lines[0], [](const std::string& t) { return engine::ParseInt(t); });
  std::optional<std::vector<float>> widths;
  if (lines.size() > 1)
    widths = Numbers<float>(lines[1], [](const std::string& t) { return engine::ParseFloat(t); });
  // A font that cannot lay out a character (no cells, no blank) is refused like a missing one.
  if (!head || head->size() < 6 || (*head)[2] <= 0 || !widths || widths->empty()) {
    engine::Debug::LogWarning("Bad font text file : " + fontName);
    return nullptr;
  }

  auto font = std::make_shared<Font>();
  font->SetMaterial(std::move(material));
  font->SetTextureWidth((*head)[0]);
  font->SetTextureHeight((*head)[1]);
  font->SetCellWidth((*head)[2]);
  font->SetCellHeight((*head)[3]);
  font->SetOffsetX((*head)[4]);
  font->SetOffsetY((*head)[5]);
  font->Widths() = std::move(*widths);
  (*_fonts)[fontName] = font;
  return font;
}
