/*
 * Strips the known rich-text tags and estimates preferred sizes from what is left. Both size
 * methods start from VisibleText, so removed tags add no width.
 */
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {
namespace {

bool IsTag(std::string_view tag) {
  // Dropping the slash lets a closing tag match the same names. The name ends at '=' or a space,
  // so "color=#ff0000" is tested as "color"; the match is case-sensitive.
  if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
  size_t end = tag.find_first_of("= ");
  std::string_view name = tag.substr(0, end);
  for (std::string_view known : {"b", "i", "color", "size", "material", "quad"})
    if (name == known) return true;
  return false;
}

// Counts UTF-8 code points.
int CodePoints(std::string_view s) {
  // Continuation bytes have the form 10xxxxxx and are skipped, so a two-byte character counts
  // once.
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

Text::Text() { color = Color(50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1); }

std::string Text::StripRichText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      size_t close = text.find('>', i + 1);
      // An unclosed or unknown tag falls through and is copied as text: "a<b>c" gives "ac", while
      // "1 < 2" stays whole.
      if (close != std::string_view::npos && IsTag(text.substr(i + 1, close - i - 1))) {
        i = close + 1;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

std::string Text::VisibleText() const { return supportRichText ? StripRichText(text) : text; }

float Text::preferredWidth() const {
  std::string visible = VisibleText();
  int longest = 0;
  size_t start = 0;
  // Using <= also visits an empty last line; the step past the end then stops the loop.
  while (start <= visible.size()) {
    size_t nl = visible.find('\n', start);
    if (nl == std::string::npos) nl = visible.size();
    longest = std::max(longest, CodePoints(std::string_view(visible).substr(start, nl - start)));
    start = nl + 1;
  }
  return static_cast<float>(longest) * static_cast<float>(fontSize) * 0.5f;
}

float Text::preferredHeight() const {
  std::string visible = VisibleText();
  if (visible.empty()) return 0;
  // A trailing line break counts as one more line, so "a\n" at size 14 and spacing 1 is 28 high.
  int lines = 1 + static_cast<int>(std::count(visible.begin(), visible.end(), '\n'));
  return static_cast<float>(lines) * static_cast<float>(fontSize) * lineSpacing;
}

}  // namespace engine
