/*
 * Builds the default look and finds styles by name. The constructor makes each built-in style with
 * one helper and then adjusts the few that differ. Lookup ignores letter case and searches the
 * built-in table before the custom list, so a built-in style hides a custom one of the same name.
 * A style that is found is the skin's own object, so changes made through the pointer alter the
 * skin.
 */
#include "engine/gui/GUISkin.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

GUIStyle Make(const char* name, TextAnchor alignment, RectOffset padding, bool wordWrap) {
  GUIStyle s;
  s.name = name;
  s.alignment = alignment;
  s.padding = padding;
  s.margin = RectOffset(4, 4, 4, 4);
  s.wordWrap = wordWrap;
  Color text(0.9f, 0.9f, 0.9f, 1);
  // Every state is set because a GUIStyleState starts with black text. The hover states turn white
  // afterwards, which must follow this loop.
  for (GUIStyleState* st : {&s.normal, &s.hover, &s.active, &s.focused, &s.onNormal, &s.onHover,
                            &s.onActive, &s.onFocused})
    st->textColor = text;
  s.hover.textColor = s.onHover.textColor = Color::white();
  return s;
}

}  // namespace

GUISkin::GUISkin() {
  box = Make("box", TextAnchor::UpperCenter, RectOffset(4, 4, 4, 4), false);
  label = Make("label", TextAnchor::UpperLeft, RectOffset(2, 2, 1, 2), true);
  label.margin = RectOffset(4, 4, 2, 2);
  button = Make("button", TextAnchor::MiddleCenter, RectOffset(6, 6, 3, 3), false);
  toggle = Make("toggle", TextAnchor::UpperLeft, RectOffset(15, 0, 3, 0), false);
  // Keeps a toggle at its measured width in a vertical layout, unless the caller passes
  // ExpandWidth.
  toggle.stretchWidth = false;
  textField = Make("textfield", TextAnchor::UpperLeft, RectOffset(3, 3, 3, 3), false);
  textArea = Make("textarea", TextAnchor::UpperLeft, RectOffset(3, 3, 3, 3), true);
  window = Make("window", TextAnchor::UpperCenter, RectOffset(8, 8, 18, 8), false);
  horizontalSlider = Make("horizontalslider", TextAnchor::MiddleLeft, RectOffset(), false);
  // A slider has no text to measure; without this its height would be one text line, 14.4.
  horizontalSlider.fixedHeight = 12;
  horizontalSliderThumb = Make("horizontalsliderthumb", TextAnchor::MiddleCenter, RectOffset(), false);
  verticalSlider = Make("verticalslider", TextAnchor::UpperCenter, RectOffset(), false);
  verticalSlider.fixedWidth = 12;
  verticalSlider.stretchWidth = false;
  verticalSliderThumb = Make("verticalsliderthumb", TextAnchor::MiddleCenter, RectOffset(), false);
}

GUIStyle* GUISkin::FindStyle(std::string_view styleName) {
  struct Named {
    const char* name;
    GUIStyle* style;
  };
  // Matching uses these lower-case names, not the styles' name fields, so renaming a built-in
  // style does not change how it is found.
  const Named builtIn[] = {{"box", &box}, {"label", &label}, {"button", &button}, {"toggle", &toggle},
                           {"textfield", &textField}, {"textarea", &textArea}, {"window", &window},
                           {"horizontalslider", &horizontalSlider},
                           {"horizontalsliderthumb", &horizontalSliderThumb},
                           {"verticalslider", &verticalSlider},
                           {"verticalsliderthumb", &verticalSliderThumb}};
  auto lower = [](std::string_view s) {
    std::string out(s);
    // Folds ASCII letters only; other bytes must match exactly.
    for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return out;
  };
  std::string wanted = lower(styleName);
  for (const Named& n : builtIn)
    if (wanted == n.name) return n.style;
  // A pointer into customStyles becomes invalid when that vector reallocates.
  for (GUIStyle& s : customStyles)
    if (lower(s.name) == wanted) return &s;
  return nullptr;
}

const GUIStyle& GUISkin::GetStyle(std::string_view styleName) {
  if (GUIStyle* s = FindStyle(styleName)) return *s;
  Debug::LogWarning("GUISkin: no style named \"" + std::string(styleName) + "\"");
  return GUIStyle::none();
}

}  // namespace engine
