#pragma once
// How an immediate-mode control looks: font size and face, alignment, text colours and
// backgrounds per state, padding and margins. Headless nothing is rendered; sizes are rough
// estimates (characters × font size × 0.5 wide, 1.2 × font size per line).
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// What a control shows: a text, an image, or both.
struct GUIContent {
  std::string text;
  std::shared_ptr<Texture> image;
  std::string tooltip;

  GUIContent() = default;
  GUIContent(const char* t) : text(t ? t : "") {}
  GUIContent(std::string t) : text(std::move(t)) {}
  GUIContent(std::shared_ptr<Texture> i) : image(std::move(i)) {}
  GUIContent(std::string t, std::shared_ptr<Texture> i) : text(std::move(t)), image(std::move(i)) {}
  GUIContent(std::string t, std::string tip) : text(std::move(t)), tooltip(std::move(tip)) {}
  static GUIContent none() { return {}; }
};

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;

  RectOffset() = default;
  RectOffset(int l, int r, int t, int b) : left(l), right(r), top(t), bottom(b) {}
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
  Rect Add(Rect r) const {
    return Rect(r.x - left, r.y - top, r.width + horizontal(), r.height + vertical());
  }
  Rect Remove(Rect r) const {
    return Rect(r.x + left, r.y + top, r.width - horizontal(), r.height - vertical());
  }
};

struct GUIStyleState {
  std::shared_ptr<Texture> background;
  Color textColor = Color::black();
};

enum class ImagePosition { ImageLeft, ImageAbove, ImageOnly, TextOnly };
enum class TextClipping { Overflow, Clip };

class GUIStyle {
 public:
  // Font size 0 means the default size.
  static constexpr int kDefaultFontSize = 12;

  GUIStyle() = default;
  GUIStyle(const GUIStyle&) = default;
  GUIStyle& operator=(const GUIStyle&) = default;

  std::string name;
  GUIStyleState normal, hover, active, focused;
  GUIStyleState onNormal, onHover, onActive, onFocused;  // a toggle that is on
  RectOffset border, margin, padding, overflow;
  std::string font;
  int fontSize = 0;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wordWrap = false;
  bool richText = true;
  TextClipping clipping = TextClipping::Overflow;
  ImagePosition imagePosition = ImagePosition::ImageLeft;
  Vector2 contentOffset;
  float fixedWidth = 0;   // 0: not fixed
  float fixedHeight = 0;
  bool stretchWidth = true;
  bool stretchHeight = false;

  // An empty style: no margins, padding or backgrounds.
  static const GUIStyle& none();

  int effectiveFontSize() const { return fontSize > 0 ? fontSize : kDefaultFontSize; }
  float lineHeight() const { return static_cast<float>(effectiveFontSize()) * 1.2f; }
  // The size the content needs, padding included (fixed sizes win).
  Vector2 CalcSize(const GUIContent& content) const;
  // The height the content needs at that width, wrapping when wordWrap is on.
  float CalcHeight(const GUIContent& content, float width) const;
};

}  // namespace engine
