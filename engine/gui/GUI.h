#pragma once
// The immediate-mode GUI, called from behaviours' OnGUI. Rectangles are screen pixels from the
// top-left corner (y down), through GUI::matrix and the open groups. Every call records its
// draw in the GUIJournal.
//
// A button returns true in the pass where the pointer (mouse button 0, the primary touch) is
// released inside it, having been pressed inside it. The colours, skin, matrix, depth and
// enabled flag reset at the start of every pass.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/gui/GUISkin.h"
#include "engine/gui/GUIStyle.h"

namespace engine {

enum class ScaleMode { StretchToFill, ScaleAndCrop, ScaleToFit };

class GUI {
 public:
  static void Label(const Rect& position, const GUIContent& content);
  static void Label(const Rect& position, const GUIContent& content, const GUIStyle& style);
  static void Box(const Rect& position, const GUIContent& content);
  static void Box(const Rect& position, const GUIContent& content, const GUIStyle& style);
  static bool Button(const Rect& position, const GUIContent& content);
  static bool Button(const Rect& position, const GUIContent& content, const GUIStyle& style);
  // True in every pass while the pointer, pressed inside, is held inside.
  static bool RepeatButton(const Rect& position, const GUIContent& content);
  static bool RepeatButton(const Rect& position, const GUIContent& content, const GUIStyle& style);
  // Returns the new state: flipped when clicked.
  static bool Toggle(const Rect& position, bool value, const GUIContent& content);
  static bool Toggle(const Rect& position, bool value, const GUIContent& content, const GUIStyle& style);

  // Returns the edited text. A press inside focuses the field; the focused field takes the
  // characters typed this frame (Input::inputString) and those queued with
  // GUIUtility::TypeText. maxLength < 0 means no limit.
  static std::string TextField(const Rect& position, const std::string& text);
  static std::string TextField(const Rect& position, const std::string& text, int maxLength);
  static std::string TextField(const Rect& position, const std::string& text, const GUIStyle& style);
  static std::string TextField(const Rect& position, const std::string& text, int maxLength,
                               const GUIStyle& style);
  static std::string TextArea(const Rect& position, const std::string& text, int maxLength = -1);
  static std::string PasswordField(const Rect& position, const std::string& password, char maskChar,
                                   int maxLength = -1);

  // The value follows the pointer while it is held, having been pressed inside.
  static float HorizontalSlider(const Rect& position, float value, float leftValue, float rightValue);
  static float VerticalSlider(const Rect& position, float value, float topValue, float bottomValue);
  // One row of buttons; returns the index clicked, else `selected`.
  static int Toolbar(const Rect& position, int selected, const std::vector<std::string>& texts);
  // Buttons in rows of xCount.
  static int SelectionGrid(const Rect& position, int selected, const std::vector<std::string>& texts,
                           int xCount);

  // A null texture is logged and draws nothing.
  static void DrawTexture(const Rect& position, const std::shared_ptr<Texture>& image,
                          ScaleMode scaleMode = ScaleMode::StretchToFill, bool alphaBlend = true,
                          float imageAspect = 0);
  static void DrawTextureWithTexCoords(const Rect& position, const std::shared_ptr<Texture>& image,
                                       const Rect& texCoords, bool alphaBlend = true);

  // A window: its frame and title, then func(id) drawing the contents relative to the window's
  // corner. Windows do not move headless; the rectangle comes back as given.
  static Rect Window(int id, const Rect& clientRect, const std::function<void(int)>& func,
                     const GUIContent& title);
  static void DragWindow() {}

  // Keyboard focus by name: the next control made takes the name.
  static void SetNextControlName(const std::string& name);
  static void FocusControl(const std::string& name);
  static std::string GetNameOfFocusedControl();

  // Offsets the controls inside by the rectangle's corner (headless nothing is clipped).
  static void BeginGroup(const Rect& position);
  static void EndGroup();

  static Color color();
  static void SetColor(Color c);
  static Color backgroundColor();
  static void SetBackgroundColor(Color c);
  static Color contentColor();
  static void SetContentColor(Color c);
  static bool enabled();
  static void SetEnabled(bool e);
  // Set when a control's value changed in this pass (a click, an edit, a slide).
  static bool changed();
  static void SetChanged(bool c);
  static int depth();
  static void SetDepth(int d);
  static const Matrix4x4& matrix();
  static void SetMatrix(const Matrix4x4& m);
  // The skin of this pass; null restores the default.
  static GUISkin& skin();
  static void SetSkin(GUISkin* skin);
};

class GUIUtility {
 public:
  // Between GUI screen points (top-left, y down) and the current GUI coordinates (through the
  // matrix and the open groups).
  static Vector2 ScreenToGUIPoint(Vector2 screenPoint);
  static Vector2 GUIToScreenPoint(Vector2 guiPoint);
  // From input positions (pixels from the lower-left corner) to current GUI coordinates.
  static Vector2 InputToGUIPoint(Vector2 inputPosition);
  static Rect GUIToScreenRect(const Rect& guiRect);
  static int keyboardControl();
  static void SetKeyboardControl(int id);
  static int GetControlID();
  // Queues keyboard characters for the focused text field ('\b' deletes the last one).
  static void TypeText(const std::string& chars);
  // Scales the GUI about a pivot (in GUI coordinates).
  static void ScaleAroundPivot(Vector2 scale, Vector2 pivotPoint);
};

}  // namespace engine
