/*
 * Turns a sequence of control calls into rectangles by keeping a stack of frames in the current
 * pass. A control measures its style, applies its options, takes a place in the top frame and
 * hands the rectangle to the matching GUI call. Opening a group pushes a frame at the parent's
 * cursor; closing it pops the frame and places the used size in the parent like a single control.
 * Areas come and go without moving the parent. Begin and End calls must therefore nest strictly.
 */
#include "engine/gui/GUILayout.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUISystem.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

using Frame = GUISystem::LayoutFrame;

// Creates the screen-sized root frame on first use in a pass, so callers can rely on back(). A
// push can move the frames, so references to them must not be used after it.
std::vector<Frame>& Stack() {
  auto& layout = GUISystem::Current().pass().layout;
  if (layout.empty()) {
    Frame root;
    root.area = Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    root.isArea = true;
    root.cursor = root.area.position();
    layout.push_back(root);
  }
  return layout;
}

// Takes a rectangle of `size` (margins outside it) at the cursor of the open frame.
Rect Place(Vector2 size, const RectOffset& margin) {
  // With the default skin a button "OK" is 24 by 20.4 with margins of 4. From cursor (0, 0) in a
  // horizontal group it lands at (4, 4), moves cursor.x to 32 and raises extent to 28.4.
  Frame& f = Stack().back();
  Rect r(f.cursor.x + static_cast<float>(margin.left), f.cursor.y + static_cast<float>(margin.top), size.x, size.y);
  if (f.horizontal) {
    f.cursor.x = r.xMax() + static_cast<float>(margin.right);
    f.extent = std::max(f.extent, size.y + static_cast<float>(margin.vertical()));
  } else {
    f.cursor.y = r.yMax() + static_cast<float>(margin.bottom);
    f.extent = std::max(f.extent, size.x + static_cast<float>(margin.horizontal()));
  }
  return r;
}

Rect Reserve(const GUIContent& content, const GUIStyle& style, const GUILayoutOptions& options) {
  Frame& f = Stack().back();
  Vector2 size = style.CalcSize(content);
  bool stretch = style.stretchWidth && style.fixedWidth <= 0;
  // A maximum of -1 means no limit. Options apply in order, so a later one of the same type wins.
  float minW = 0, maxW = -1, minH = 0, maxH = -1;
  bool fixedW = false, fixedH = false;
  for (const GUILayoutOption& o : options) {
    switch (o.type) {
      case GUILayoutOption::Type::FixedWidth: size.x = o.value; fixedW = true; break;
      case GUILayoutOption::Type::FixedHeight: size.y = o.value; fixedH = true; break;
      case GUILayoutOption::Type::MinWidth: minW = o.value; break;
      case GUILayoutOption::Type::MaxWidth: maxW = o.value; break;
      case GUILayoutOption::Type::MinHeight: minH = o.value; break;
      case GUILayoutOption::Type::MaxHeight: maxH = o.value; break;
      case GUILayoutOption::Type::ExpandWidth: stretch = o.value != 0; break;
      case GUILayoutOption::Type::ExpandHeight: break;
    }
  }
  // Only a vertical flow stretches controls, into the room right of the cursor. A default label at
  // the left edge of an area 200 wide gets 200 - 8 = 192.
  if (!f.horizontal && stretch && !fixedW) {
    float room = f.area.xMax() - f.cursor.x - static_cast<float>(style.margin.horizontal());
    size.x = std::max(0.0f, room);
  }
  // Wrapping depends on the width, so this must follow the stretch. At 192 wide a default label
  // fits 31 characters per line, so 40 characters take two lines: 28.8 + 3 = 31.8 high.
  if (!fixedH && style.wordWrap) size.y = style.CalcHeight(content, size.x);
  // The maximum is applied after the minimum, so it wins when the two conflict.
  size.x = std::max(size.x, minW);
  if (maxW >= 0) size.x = std::min(size.x, maxW);
  size.y = std::max(size.y, minH);
  if (maxH >= 0) size.y = std::min(size.y, maxH);
  return Place(size, style.margin);
}

// Fixed sizes are the only options a group reads. The parent's cursor stays where it is until End.
void Begin(bool horizontal, const GUILayoutOptions& options) {
  auto& stack = Stack();
  Frame& parent = stack.back();
  Frame f;
  f.horizontal = horizontal;
  float width = parent.area.xMax() - parent.cursor.x;
  float height = parent.area.yMax() - parent.cursor.y;
  for (const GUILayoutOption& o : options) {
    if (o.type == GUILayoutOption::Type::FixedWidth) width = o.value;
    if (o.type == GUILayoutOption::Type::FixedHeight) height = o.value;
  }
  f.area = Rect(parent.cursor.x, parent.cursor.y, width, height);
  f.cursor = f.area.position();
  stack.push_back(f);
}

void End(bool horizontal) {
  auto& stack = Stack();
  // Refuses to close the root, an area or a group of the other direction, and leaves the stack as
  // it was.
  if (stack.size() < 2 || stack.back().isArea || stack.back().horizontal != horizontal) {
    Debug::LogWarning(horizontal ? "GUILayout.EndHorizontal without a BeginHorizontal"
                                 : "GUILayout.EndVertical without a BeginVertical");
    return;
  }
  // Copied before the pop, because Place must then work on the parent.
  Frame f = stack.back();
  stack.pop_back();
  // The size along the flow is the cursor's travel, and across it the extent. Two "OK" buttons
  // side by side give 64 by 28.4.
  Vector2 used = f.horizontal ? Vector2(f.cursor.x - f.area.x, f.extent) : Vector2(f.extent, f.cursor.y - f.area.y);
  Place(used, RectOffset());
}

}  // namespace

Rect GUILayout::GetRect(const GUIContent& content, const GUIStyle& style, const GUILayoutOptions& options) {
  return Reserve(content, style, options);
}

void GUILayout::Label(const GUIContent& c, const GUILayoutOptions& o) { Label(c, GUI::skin().label, o); }
void GUILayout::Label(const GUIContent& c, const GUIStyle& s, const GUILayoutOptions& o) {
  GUI::Label(Reserve(c, s, o), c, s);
}
void GUILayout::Box(const GUIContent& c, const GUILayoutOptions& o) { Box(c, GUI::skin().box, o); }
void GUILayout::Box(const GUIContent& c, const GUIStyle& s, const GUILayoutOptions& o) {
  GUI::Box(Reserve(c, s, o), c, s);
}
bool GUILayout::Button(const GUIContent& c, const GUILayoutOptions& o) { return Button(c, GUI::skin().button, o); }
bool GUILayout::Button(const GUIContent& c, const GUIStyle& s, const GUILayoutOptions& o) {
  return GUI::Button(Reserve(c, s, o), c, s);
}
bool GUILayout::RepeatButton(const GUIContent& c, const GUILayoutOptions& o) {
  const GUIStyle& s = GUI::skin().button;
  return GUI::RepeatButton(Reserve(c, s, o), c, s);
}
bool GUILayout::Toggle(bool value, const GUIContent& c, const GUILayoutOptions& o) {
  const GUIStyle& s = GUI::skin().toggle;
  return GUI::Toggle(Reserve(c, s, o), value, c, s);
}
std::string GUILayout::TextField(const std::string& text, const GUILayoutOptions& o) { return TextField(text, -1, o); }
std::string GUILayout::TextField(const std::string& text, int maxLength, const GUILayoutOptions& o) {
  const GUIStyle& s = GUI::skin().textField;
  return GUI::TextField(Reserve(text, s, o), text, maxLength, s);
}
float GUILayout::HorizontalSlider(float value, float left, float right, const GUILayoutOptions& o) {
  const GUIStyle& s = GUI::skin().horizontalSlider;
  // Empty content has no width of its own, so inside a horizontal group the default slider needs a
  // width from the options.
  return GUI::HorizontalSlider(Reserve(GUIContent(), s, o), value, left, right);
}

void GUILayout::Space(float pixels) {
  Frame& f = Stack().back();
  if (f.horizontal)
    f.cursor.x += pixels;
  else
    f.cursor.y += pixels;
}

void GUILayout::BeginHorizontal(const GUILayoutOptions& o) { Begin(true, o); }
void GUILayout::EndHorizontal() { End(true); }
void GUILayout::BeginVertical(const GUILayoutOptions& o) { Begin(false, o); }
void GUILayout::EndVertical() { End(false); }

void GUILayout::BeginArea(const Rect& r) {
  auto& stack = Stack();
  Frame f;
  f.area = r;
  f.isArea = true;
  f.cursor = r.position();
  stack.push_back(f);
}

void GUILayout::EndArea() {
  auto& stack = Stack();
  // A group still open inside the area also ends up here, and the area then stays open.
  if (stack.size() < 2 || !stack.back().isArea) {
    Debug::LogWarning("GUILayout.EndArea without a BeginArea");
    return;
  }
  stack.pop_back();
}

}  // namespace engine
