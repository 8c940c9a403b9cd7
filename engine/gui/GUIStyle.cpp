/*
 * Estimates the room that content needs from character counts, font size and image size. CalcSize
 * takes the lines as written, while CalcHeight can also break them to a given width. Fixed sizes
 * in the style override the measured ones.
 */
#include "engine/gui/GUIStyle.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace engine {
namespace {

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so a two-byte letter counts
// as 1.
int CodePoints(std::string_view s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// The longest line in characters and the number of lines.
std::pair<int, int> Measure(std::string_view text) {
  int longest = 0, lines = 0;
  size_t start = 0;
  // The <= lets an empty text count as one line and a text ending in a newline count a last, empty
  // line.
  while (start <= text.size()) {
    size_t nl = text.find('\n', start);
    if (nl == std::string_view::npos) nl = text.size();
    longest = std::max(longest, CodePoints(text.substr(start, nl - start)));
    ++lines;
    start = nl + 1;
  }
  return {longest, lines};
}

}  // namespace

const GUIStyle& GUIStyle::none() {
  static const GUIStyle style = [] {
    GUIStyle s;
    s.name = "none";
    return s;
  }();
  return style;
}

Vector2 GUIStyle::CalcSize(const GUIContent& content) const {
  float charWidth = static_cast<float>(effectiveFontSize()) * 0.5f;
  float w = 0, h = 0;
  if (!content.text.empty() && imagePosition != ImagePosition::ImageOnly) {
    auto [longest, lines] = Measure(content.text);
    w = static_cast<float>(longest) * charWidth;
    h = static_cast<float>(lines) * lineHeight();
  }
  if (content.image && imagePosition != ImagePosition::TextOnly) {
    float iw = static_cast<float>(content.image->width), ih = static_cast<float>(content.image->height);
    if (imagePosition == ImagePosition::ImageAbove) {
      w = std::max(w, iw);
      h += ih;
    } else {
      // ImageLeft and ImageOnly both come here. For ImageOnly the text was skipped, so w and h are
      // still 0 and the image alone counts.
      w += iw;
      h = std::max(h, ih);
    }
  }
  // Empty content still gets one line, so an empty text field keeps its height.
  if (h == 0) h = lineHeight();
  Vector2 size(w + static_cast<float>(padding.horizontal()), h + static_cast<float>(padding.vertical()));
  if (fixedWidth > 0) size.x = fixedWidth;
  if (fixedHeight > 0) size.y = fixedHeight;
  return size;
}

float GUIStyle::CalcHeight(const GUIContent& content, float width) const {
  if (fixedHeight > 0) return fixedHeight;
  Vector2 natural = CalcSize(content);
  if (!wordWrap || content.text.empty()) return natural.y;
  float inner = width - static_cast<float>(padding.horizontal());
  float charWidth = static_cast<float>(effectiveFontSize()) * 0.5f;
  // At least 1, which avoids a division by zero when the padding leaves less than one character.
  int perLine = inner > charWidth ? static_cast<int>(inner / charWidth) : 1;
  int lines = 0;
  std::string_view text = content.text;
  size_t start = 0;
  while (start <= text.size()) {
    size_t nl = text.find('\n', start);
    if (nl == std::string_view::npos) nl = text.size();
    int chars = CodePoints(text.substr(start, nl - start));
    // Rounds up, and a blank line still takes one: with perLine 31, 40 characters give 70 / 31 = 2
    // lines.
    lines += std::max(1, (chars + perLine - 1) / perLine);
    start = nl + 1;
  }
  return static_cast<float>(lines) * lineHeight() + static_cast<float>(padding.vertical());
}

}  // namespace engine
