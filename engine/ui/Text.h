#pragma once
// A canvas text. The content is kept as given, rich-text tags (<color=#ff0000>, <b>, <size=20>)
// included; headless, text is never measured, so the preferred sizes are rough estimates.
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
 public:
  Text();
  Text(const Text&) = default;

  std::string text;
  std::string font = "Default";
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  float lineSpacing = 1;
  bool supportRichText = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool alignByGeometry = false;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;

  // The text without the rich-text tags (when supportRichText is on).
  std::string VisibleText() const;
  // Characters of the longest line × fontSize × 0.5, and lines × fontSize × lineSpacing.
  float preferredWidth() const override;
  float preferredHeight() const override;

  // Removes the rich-text tags it knows (b, i, color, size, material, quad); anything else in
  // angle brackets is text.
  static std::string StripRichText(std::string_view text);
};

}  // namespace engine
