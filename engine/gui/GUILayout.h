#pragma once
// Automatic placement for the immediate-mode controls: each control takes the next place in
// the open group (vertical by default, horizontal inside Begin/EndHorizontal), inside the
// open area (the whole screen when none). Layout is one pass headless: sizes come from the
// styles' estimates, and FlexibleSpace takes no room.
//
//   GUILayout::BeginArea(Rect(10, 10, 200, 300));
//   if (GUILayout::Button("Play", {GUILayout::Height(40)})) Play();
//   GUILayout::EndArea();
#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/gui/GUIStyle.h"

namespace engine {

struct GUILayoutOption {
  enum class Type { FixedWidth, FixedHeight, MinWidth, MaxWidth, MinHeight, MaxHeight, ExpandWidth, ExpandHeight };
  Type type;
  float value;
};

using GUILayoutOptions = std::vector<GUILayoutOption>;

class GUILayout {
 public:
  static GUILayoutOption Width(float w) { return {GUILayoutOption::Type::FixedWidth, w}; }
  static GUILayoutOption Height(float h) { return {GUILayoutOption::Type::FixedHeight, h}; }
  static GUILayoutOption MinWidth(float w) { return {GUILayoutOption::Type::MinWidth, w}; }
  static GUILayoutOption MaxWidth(float w) { return {GUILayoutOption::Type::MaxWidth, w}; }
  static GUILayoutOption MinHeight(float h) { return {GUILayoutOption::Type::MinHeight, h}; }
  static GUILayoutOption MaxHeight(float h) { return {GUILayoutOption::Type::MaxHeight, h}; }
  static GUILayoutOption ExpandWidth(bool e) { return {GUILayoutOption::Type::ExpandWidth, e ? 1.0f : 0.0f}; }
  static GUILayoutOption ExpandHeight(bool e) { return {GUILayoutOption::Type::ExpandHeight, e ? 1.0f : 0.0f}; }

  static void Label(const GUIContent& content, const GUILayoutOptions& options = {});
  static void Label(const GUIContent& content, const GUIStyle& style, const GUILayoutOptions& options = {});
  static void Box(const GUIContent& content, const GUILayoutOptions& options = {});
  static void Box(const GUIContent& content, const GUIStyle& style, const GUILayoutOptions& options = {});
  static bool Button(const GUIContent& content, const GUILayoutOptions& options = {});
  static bool Button(const GUIContent& content, const GUIStyle& style, const GUILayoutOptions& options = {});
  static bool RepeatButton(const GUIContent& content, const GUILayoutOptions& options = {});
  static bool Toggle(bool value, const GUIContent& content, const GUILayoutOptions& options = {});
  static std::string TextField(const std::string& text, const GUILayoutOptions& options = {});
  static std::string TextField(const std::string& text, int maxLength, const GUILayoutOptions& options = {});
  static float HorizontalSlider(float value, float leftValue, float rightValue,
                                const GUILayoutOptions& options = {});

  static void Space(float pixels);
  static void FlexibleSpace() {}

  static void BeginHorizontal(const GUILayoutOptions& options = {});
  static void EndHorizontal();
  static void BeginVertical(const GUILayoutOptions& options = {});
  static void EndVertical();
  // A fixed area (in current GUI coordinates) that the controls inside fill top-down.
  static void BeginArea(const Rect& screenRect);
  static void EndArea();

  // The next place for content of that style, as the controls above take it.
  static Rect GetRect(const GUIContent& content, const GUIStyle& style, const GUILayoutOptions& options = {});
};

}  // namespace engine
