/*
 * Turns immediate-mode GUI calls into draw records and results for the pass that GUISystem holds.
 * A control typically takes a control number, tests the pointer against its rectangle, works out
 * its new value and then appends a GUIDraw to the pass. Nothing about a control is kept here
 * between calls: the caller holds the value and hands it in again, while press, focus and pass
 * state live in GUISystem. Colours, matrix, depth and groups are read when a draw is recorded, so
 * a setter affects the calls after it and the order of calls matters.
 */
#include "engine/gui/GUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/gui/GUISystem.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

using Pass = GUISystem::Pass;

GUISystem& Sys() { return GUISystem::Current(); }
Pass& P() { return Sys().pass(); }

// Each group's corner is relative to the group around it, so the offsets add up: groups at (10,
// 20) and (5, 5) give (15, 25).
Vector2 GroupOffset(const Pass& p) {
  Vector2 offset;
  for (Vector2 g : p.groups) offset += g;
  return offset;
}

// Inverse of ToScreen, undoing its steps in reverse: matrix first, then groups. With a scale of 2
// and a group at (10, 10), screen (60, 40) becomes (30, 20), then (20, 10).
Vector2 ToLocal(const Pass& p, Vector2 screen) {
  Vector3 v = p.inverseMatrix.MultiplyPoint3x4(Vector3(screen.x, screen.y, 0));
  return Vector2(v.x, v.y) - GroupOffset(p);
}

Vector2 ToScreen(const Pass& p, Vector2 local) {
  Vector2 g = local + GroupOffset(p);
  Vector3 v = p.matrix.MultiplyPoint3x4(Vector3(g.x, g.y, 0));
  return Vector2(v.x, v.y);
}

// All four corners are mapped because a rotating matrix can make any of them the extreme one; the
// result is the upright box around them. A 10 x 20 rectangle at the origin, turned so that (x, y)
// goes to (-y, x), spans x -20..0 and y 0..10.
Rect ToScreen(const Pass& p, const Rect& r) {
  Vector2 a = ToScreen(p, r.min()), b = ToScreen(p, r.max());
  Vector2 c = ToScreen(p, Vector2(r.xMin(), r.yMax())), d = ToScreen(p, Vector2(r.xMax(), r.yMin()));
  float x0 = std::min({a.x, b.x, c.x, d.x}), x1 = std::max({a.x, b.x, c.x, d.x});
  float y0 = std::min({a.y, b.y, c.y, d.y}), y1 = std::max({a.y, b.y, c.y, d.y});
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

struct Interaction {
  Vector2 mouse;          // local
  bool inside = false;       // the pointer is inside now
  bool pressInside = false;  // the current press began inside
};

Interaction Interact(const Pass& p, const Rect& r) {
  Interaction in;
  in.mouse = ToLocal(p, p.mouse);
  in.inside = r.Contains(in.mouse);
  GUISystem& sys = Sys();
  // The press position is converted with the matrix and groups in force now, so it is compared in
  // the same space as r.
  in.pressInside = sys.hasPress() && r.Contains(ToLocal(p, sys.pressPosition()));
  return in;
}

// Released inside, having been pressed inside.
bool Clicked(const Pass& p, const Interaction& in) {
  return p.enabled && p.released && in.inside && in.pressInside;
}

// Counts the pass of the press itself as well as later held ones. Sliding out of the rectangle
// ends it, and sliding back in resumes it, since the press still began inside.
bool HeldInside(const Pass& p, const Interaction& in) {
  return p.enabled && (p.held || p.pressed) && in.inside && in.pressInside;
}

// When several states apply, active wins over focused, focused over hover, and hover over normal,
// in the same order for the on and off sets.
const GUIStyleState& Pick(const GUIStyle& s, bool on, bool hover, bool active, bool focused) {
  if (on) return active ? s.onActive : focused ? s.onFocused : hover ? s.onHover : s.onNormal;
  return active ? s.active : focused ? s.focused : hover ? s.hover : s.normal;
}

// Copies what the draw needs out of the pass, with the rectangle already in screen space, so later
// changes to matrix, groups or colours leave it alone. The meaning of value depends on the kind: 1
// or 0 for buttons and toggles, the position for sliders, the id for windows.
void Record(Pass& p, GUIDrawKind kind, const Rect& r, const GUIContent& content, const GUIStyle& style,
            const GUIStyleState& state, float value = 0) {
  GUIDraw d;
  d.kind = kind;
  d.rect = ToScreen(p, r);
  d.text = content.text;
  // An image in the content takes the place of the style's background; d.texture holds one or the
  // other.
  d.texture = content.image ? content.image : state.background;
  d.color = p.color * p.contentColor * state.textColor;
  d.backgroundColor = p.color * p.backgroundColor;
  d.style = style.name;
  d.fontSize = style.effectiveFontSize();
  d.alignment = style.alignment;
  d.depth = p.depth;
  d.enabled = p.enabled;
  d.value = value;
  p.draws.push_back(std::move(d));
}

bool DoButton(const Rect& r, const GUIContent& content, const GUIStyle& style, bool repeat) {
  Pass& p = P();
  // The number is not used here, but making the control lets a name given by SetNextControlName
  // land on it.
  Sys().NewControl();
  Interaction in = Interact(p, r);
  bool held = HeldInside(p, in);
  bool fired = repeat ? held : Clicked(p, in);
  Record(p, repeat ? GUIDrawKind::RepeatButton : GUIDrawKind::Button, r, content, style,
         Pick(style, false, in.inside, held, false), fired ? 1.0f : 0.0f);
  if (fired) p.changed = true;
  return fired;
}

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx): "aé" is three bytes but
// counts as 2.
int CodePoints(const std::string& s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Cuts just before the first code point past the limit, never inside one. "añb" limited to 2 stops
// at byte 3, where b starts, and keeps "añ". A negative limit returns the text whole.
std::string LimitTo(std::string s, int maxLength) {
  if (maxLength < 0) return s;
  int count = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
    if (count == maxLength) return s.substr(0, i);
    ++count;
  }
  return s;
}

std::string DoTextField(const Rect& r, const std::string& text, int maxLength, const GUIStyle& style,
                        GUIDrawKind kind, char mask) {
  Pass& p = P();
  GUISystem& sys = Sys();
  int id = sys.NewControl();
  Interaction in = Interact(p, r);
  // Focus moves before it is compared below, so a field pressed in this pass already takes this
  // pass's characters.
  if (p.enabled && p.pressed && in.inside) {
    sys.SetKeyboardControl(id);
    p.dropFocus = false;
  }
  bool focused = sys.keyboardControl() == id;
  std::string value = text;
  if (focused && p.enabled && !p.typed.empty()) {
    for (char c : p.typed) {
      // Backspace removes a whole code point: first its continuation bytes from the end, then the
      // lead byte. On an empty text it does nothing.
      if (c == '\b') {
        while (!value.empty() && (static_cast<unsigned char>(value.back()) & 0xC0) == 0x80) value.pop_back();
        if (!value.empty()) value.pop_back();
      } else if ((c != '\n' || kind == GUIDrawKind::TextArea) &&
                 (maxLength < 0 || CodePoints(value) < maxLength || (static_cast<unsigned char>(c) & 0xC0) == 0x80)) {
        value += c;  // a full field takes no more keys, as a keyboard would find it
      }
    }
    // The focused field uses up the characters, so a field drawn later in the pass cannot receive
    // them too.
    p.typed.clear();
  }
  value = LimitTo(std::move(value), maxLength);
  // Also set when nothing was typed but the text handed in was longer than maxLength and got cut.
  if (value != text) p.changed = true;
  // Just the recorded text is masked, one mask character per code point; the caller gets the real
  // value back. A mask of 0 shows the text as it is.
  GUIContent shown(mask ? std::string(CodePoints(value), mask) : value);
  Record(p, kind, r, shown, style, Pick(style, false, in.inside, false, focused));
  return value;
}

float DoSlider(const Rect& r, float value, float start, float end, bool horizontal) {
  Pass& p = P();
  Sys().NewControl();
  Interaction in = Interact(p, r);
  GUISkin& skin = Sys().skin();
  const GUIStyle& style = horizontal ? skin.horizontalSlider : skin.verticalSlider;
  // Tests where the press began, not where the pointer is now, so a drag that leaves the slider
  // keeps moving it.
  if (p.enabled && (p.held || p.pressed) && in.pressInside) {
    float size = horizontal ? r.width : r.height;
    // An empty track would divide by zero, so the value stays as given.
    if (size > 0) {
      float t = horizontal ? (in.mouse.x - r.x) / size : (in.mouse.y - r.y) / size;
      // Clamping pins drags beyond the ends. For a track at x 100, 200 wide, running 0 to 10, the
      // pointer at 150 gives t 0.25 and 2.5, and at 400 t is 1.5, clamped to 1, giving 10. start
      // may exceed end.
      float v = Mathf::Lerp(start, end, Mathf::Clamp01(t));
      if (v != value) p.changed = true;
      value = v;
    }
  }
  Record(p, GUIDrawKind::Slider, r, GUIContent(), style, Pick(style, false, in.inside, HeldInside(p, in), false),
         value);
  return value;
}

}  // namespace

void GUI::Label(const Rect& r, const GUIContent& c) { Label(r, c, skin().label); }
// Labels and boxes make no control and use the normal state whatever the pointer does.
void GUI::Label(const Rect& r, const GUIContent& c, const GUIStyle& style) {
  Pass& p = P();
  Record(p, GUIDrawKind::Label, r, c, style, style.normal);
}

void GUI::Box(const Rect& r, const GUIContent& c) { Box(r, c, skin().box); }
void GUI::Box(const Rect& r, const GUIContent& c, const GUIStyle& style) {
  Pass& p = P();
  Record(p, GUIDrawKind::Box, r, c, style, style.normal);
}

bool GUI::Button(const Rect& r, const GUIContent& c) { return DoButton(r, c, skin().button, false); }
bool GUI::Button(const Rect& r, const GUIContent& c, const GUIStyle& style) {
  return DoButton(r, c, style, false);
}
bool GUI::RepeatButton(const Rect& r, const GUIContent& c) { return DoButton(r, c, skin().button, true); }
bool GUI::RepeatButton(const Rect& r, const GUIContent& c, const GUIStyle& style) {
  return DoButton(r, c, style, true);
}

bool GUI::Toggle(const Rect& r, bool value, const GUIContent& c) { return Toggle(r, value, c, skin().toggle); }
bool GUI::Toggle(const Rect& r, bool value, const GUIContent& c, const GUIStyle& style) {
  Pass& p = P();
  Sys().NewControl();
  Interaction in = Interact(p, r);
  bool clicked = Clicked(p, in);
  // Flipped before recording, so the draw shows the new state in the pass of the click.
  if (clicked) {
    value = !value;
    p.changed = true;
  }
  Record(p, GUIDrawKind::Toggle, r, c, style, Pick(style, value, in.inside, HeldInside(p, in), false),
         value ? 1.0f : 0.0f);
  return value;
}

std::string GUI::TextField(const Rect& r, const std::string& text) { return TextField(r, text, -1, skin().textField); }
std::string GUI::TextField(const Rect& r, const std::string& text, int maxLength) {
  return TextField(r, text, maxLength, skin().textField);
}
std::string GUI::TextField(const Rect& r, const std::string& text, const GUIStyle& style) {
  return TextField(r, text, -1, style);
}
std::string GUI::TextField(const Rect& r, const std::string& text, int maxLength, const GUIStyle& style) {
  return DoTextField(r, text, maxLength, style, GUIDrawKind::TextField, 0);
}
std::string GUI::TextArea(const Rect& r, const std::string& text, int maxLength) {
  return DoTextField(r, text, maxLength, skin().textArea, GUIDrawKind::TextArea, 0);
}
std::string GUI::PasswordField(const Rect& r, const std::string& password, char maskChar, int maxLength) {
  // A zero mask would mean plain text to DoTextField, so it is replaced by '*'.
  return DoTextField(r, password, maxLength, skin().textField, GUIDrawKind::PasswordField, maskChar ? maskChar : '*');
}

float GUI::HorizontalSlider(const Rect& r, float value, float leftValue, float rightValue) {
  return DoSlider(r, value, leftValue, rightValue, true);
}
float GUI::VerticalSlider(const Rect& r, float value, float topValue, float bottomValue) {
  return DoSlider(r, value, topValue, bottomValue, false);
}

int GUI::Toolbar(const Rect& r, int selected, const std::vector<std::string>& texts) {
  // As many columns as texts gives a single row; an empty list returns selected before any
  // division.
  return SelectionGrid(r, selected, texts, static_cast<int>(texts.size()));
}

int GUI::SelectionGrid(const Rect& r, int selected, const std::vector<std::string>& texts, int xCount) {
  Pass& p = P();
  if (texts.empty()) return selected;
  if (xCount < 1) xCount = 1;
  int n = static_cast<int>(texts.size());
  // Rounds up so a partly filled last row gets its height: 7 texts in 3 columns make (7 + 2) / 3 =
  // 3 rows.
  int rows = (n + xCount - 1) / xCount;
  float w = r.width / static_cast<float>(xCount), h = r.height / static_cast<float>(rows);
  const GUIStyle& style = skin().button;
  int result = selected;
  for (int i = 0; i < n; ++i) {
    Sys().NewControl();
    // Cells fill row by row. With 100 x 30 cells, index 5 in 3 columns is column 2, row 1, so it
    // sits at offset (200, 30).
    Rect cell(r.x + static_cast<float>(i % xCount) * w, r.y + static_cast<float>(i / xCount) * h, w, h);
    Interaction in = Interact(p, cell);
    if (Clicked(p, in)) result = i;
    // Highlights the selection passed in, not the one just clicked; the new one shows once the
    // caller passes the result back.
    Record(p, GUIDrawKind::Toolbar, cell, texts[i], style,
           Pick(style, i == selected, in.inside, HeldInside(p, in), false), i == selected ? 1.0f : 0.0f);
  }
  if (result != selected) p.changed = true;
  return result;
}

void GUI::DrawTexture(const Rect& r, const std::shared_ptr<Texture>& image, ScaleMode scaleMode,
                      bool /*alphaBlend*/, float imageAspect) {
  Pass& p = P();
  if (!image) {
    Debug::LogWarning("GUI.DrawTexture: the texture is null");
    return;
  }
  Rect shown = r;
  // A positive imageAspect overrides the texture's own ratio; a texture without height counts as
  // square.
  float aspect = imageAspect > 0 ? imageAspect
                 : image->height > 0 ? static_cast<float>(image->width) / static_cast<float>(image->height)
                                     : 1.0f;
  if (scaleMode == ScaleMode::ScaleToFit && r.height > 0) {
    float rectAspect = r.width / r.height;
    // The rectangle is wider than the image, so height limits the size and the spare width is
    // split evenly. A square image in 200 x 100 is drawn 100 wide, 50 in from the left; otherwise
    // width limits and the spare height is split.
    if (rectAspect > aspect) {
      float w = r.height * aspect;
      shown = Rect(r.x + (r.width - w) / 2, r.y, w, r.height);
    } else {
      float h = r.width / aspect;
      shown = Rect(r.x, r.y + (r.height - h) / 2, r.width, h);
    }
  }
  GUIDraw d;
  d.kind = GUIDrawKind::Texture;
  d.rect = ToScreen(p, shown);
  d.text = image->name;
  d.texture = image;
  d.color = p.color;
  d.backgroundColor = p.color;
  d.depth = p.depth;
  d.enabled = p.enabled;
  p.draws.push_back(std::move(d));
}

void GUI::DrawTextureWithTexCoords(const Rect& r, const std::shared_ptr<Texture>& image, const Rect&,
                                   bool alphaBlend) {
  DrawTexture(r, image, ScaleMode::StretchToFill, alphaBlend);
}

Rect GUI::Window(int id, const Rect& r, const std::function<void(int)>& func, const GUIContent& title) {
  Pass& p = P();
  const GUIStyle& style = skin().window;
  Record(p, GUIDrawKind::Window, r, title, style, style.normal, static_cast<float>(id));
  BeginGroup(r);
  // Taken after BeginGroup, so it includes the window's own group.
  size_t groups = p.groups.size();
  if (func) func(id);
  if (P().groups.size() != groups) Debug::LogWarning("GUI.Window: a group opened in the window was not ended");
  // Drops the window's group and any that func left open, so the controls after the window get
  // back the offsets they had before it.
  P().groups.resize(groups - 1);
  return r;
}

void GUI::SetNextControlName(const std::string& name) { P().nextControlName = name; }
void GUI::FocusControl(const std::string& name) { Sys().FocusControl(name); }
std::string GUI::GetNameOfFocusedControl() { return Sys().NameOfFocusedControl(); }

void GUI::BeginGroup(const Rect& r) { P().groups.push_back(r.position()); }
void GUI::EndGroup() {
  Pass& p = P();
  // Popping an empty vector is undefined behaviour, so an unmatched call is logged and ignored.
  if (p.groups.empty()) {
    Debug::LogWarning("GUI.EndGroup without a BeginGroup");
    return;
  }
  p.groups.pop_back();
}

Color GUI::color() { return P().color; }
void GUI::SetColor(Color c) { P().color = c; }
Color GUI::backgroundColor() { return P().backgroundColor; }
void GUI::SetBackgroundColor(Color c) { P().backgroundColor = c; }
Color GUI::contentColor() { return P().contentColor; }
void GUI::SetContentColor(Color c) { P().contentColor = c; }
bool GUI::enabled() { return P().enabled; }
void GUI::SetEnabled(bool e) { P().enabled = e; }
bool GUI::changed() { return P().changed; }
void GUI::SetChanged(bool c) { P().changed = c; }
int GUI::depth() { return P().depth; }
void GUI::SetDepth(int d) { P().depth = d; }
const Matrix4x4& GUI::matrix() { return P().matrix; }
// The inverse is computed here once per change because ToLocal needs it for each pointer test. Set
// the matrix through this method, or drawing and hit testing would disagree.
void GUI::SetMatrix(const Matrix4x4& m) {
  Pass& p = P();
  p.matrix = m;
  p.inverseMatrix = m.inverse();
}
GUISkin& GUI::skin() {
  P();
  return Sys().skin();
}
void GUI::SetSkin(GUISkin* s) { P().skin = s; }

Vector2 GUIUtility::ScreenToGUIPoint(Vector2 screenPoint) { return ToLocal(P(), screenPoint); }
Vector2 GUIUtility::GUIToScreenPoint(Vector2 guiPoint) { return ToScreen(P(), guiPoint); }
Vector2 GUIUtility::InputToGUIPoint(Vector2 inputPosition) {
  // Flips y from bottom-up to top-down before applying matrix and groups: on a 600-pixel-high
  // screen, input y 100 becomes 500.
  return ScreenToGUIPoint(Vector2(inputPosition.x, static_cast<float>(Screen::height()) - inputPosition.y));
}
Rect GUIUtility::GUIToScreenRect(const Rect& guiRect) { return ToScreen(P(), guiRect); }
int GUIUtility::keyboardControl() { return Sys().keyboardControl(); }
void GUIUtility::SetKeyboardControl(int id) { Sys().SetKeyboardControl(id); }
int GUIUtility::GetControlID() { return Sys().NewControl(); }
void GUIUtility::TypeText(const std::string& chars) { Sys().TypeText(chars); }

void GUIUtility::ScaleAroundPivot(Vector2 scale, Vector2 pivotPoint) {
  Pass& p = P();
  // The pivot goes to screen space because the scaling is multiplied on the left and so acts after
  // the current matrix. It stays fixed on screen: with an identity matrix, no groups, scale 2 and
  // pivot (100, 50), the point (110, 50) moves to (120, 50). Repeated calls accumulate within a
  // pass.
  Vector2 pivot = ToScreen(p, pivotPoint);
  Matrix4x4 m = Matrix4x4::Translate(Vector3(pivot.x, pivot.y, 0)) *
                Matrix4x4::Scale(Vector3(scale.x, scale.y, 1)) *
                Matrix4x4::Translate(Vector3(-pivot.x, -pivot.y, 0)) * p.matrix;
  GUI::SetMatrix(m);
}

}  // namespace engine
