#pragma once
// The immediate-mode GUI's subsystem: the state of the GUI pass that GUI, GUILayout and
// GUIUtility calls read and change. BeforeGui begins the pass (clears the journal, resets the
// colours, skin, matrix and depth, reads the pointer); the runtime then calls the behaviours'
// OnGUI; AfterGui ends it. A GUI call made before the subsystem existed begins the frame's
// pass itself.
//
// The pointer is mouse button 0 at the mouse position (the primary touch acts as both), turned
// to GUI coordinates: pixels from the top-left corner, y down.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/gui/GUIEvent.h"
#include "engine/gui/GUIJournal.h"
#include "engine/gui/GUISkin.h"
#include "engine/scene/Runtime.h"

namespace engine {

class GUISystem : public Subsystem {
 public:
  // A GUILayout group or area being filled.
  struct LayoutFrame {
    Rect area;
    bool horizontal = false;
    bool isArea = false;
    Vector2 cursor;
    float extent = 0;  // largest size across the direction of flow
  };

  // Everything a pass reads and changes.
  struct Pass {
    int64_t frame = -1;
    std::vector<GUIDraw> draws;
    Color color = Color::white();
    Color backgroundColor = Color::white();
    Color contentColor = Color::white();
    bool enabled = true;
    bool changed = false;
    int depth = 0;
    Matrix4x4 matrix = Matrix4x4::identity();
    Matrix4x4 inverseMatrix = Matrix4x4::identity();
    GUISkin* skin = nullptr;  // null: the default skin
    std::vector<Vector2> groups;  // BeginGroup offsets, outermost first
    std::vector<LayoutFrame> layout;
    int nextControlId = 1;
    std::string nextControlName;  // the name SetNextControlName gave the next control
    std::vector<std::pair<std::string, int>> namedControls;

    // The pointer, in GUI screen coordinates.
    Vector2 mouse;
    bool pressed = false, released = false, held = false;
    bool dropFocus = false;  // a press landed on no text field
    std::string typed;       // characters for the focused text field this pass
    GUIEvent event;
  };

  GUISystem();
  ~GUISystem() override;

  // The current runtime's GUI, made on first use.
  static GUISystem& Current();

  // Begins this frame's pass if it has not begun; GUI calls come through here.
  Pass& pass();
  // The last pass as it stands, without beginning one (for reading what it drew).
  const Pass& lastPass() const { return pass_; }
  GUISkin& defaultSkin() { return *defaultSkin_; }
  GUISkin& skin() { return pass_.skin ? *pass_.skin : *defaultSkin_; }

  // Where the current press began (GUI screen coordinates), if the pointer went down.
  bool hasPress() const { return hasPress_; }
  Vector2 pressPosition() const { return pressPosition_; }
  int keyboardControl() const { return keyboardControl_; }
  void SetKeyboardControl(int id) { keyboardControl_ = id; }

  // Takes a control id, with the name SetNextControlName gave it; a control named as the
  // pending focus takes the keyboard focus.
  int NewControl();
  // Focuses the control of that name now if this pass has made it, else when it is next made.
  void FocusControl(const std::string& name);
  std::string NameOfFocusedControl() const;

  // Queues characters for the focused text field, typed in the next pass ('\b' deletes).
  void TypeText(const std::string& chars) { typedQueue_ += chars; }

  void BeforeGui() override;
  void AfterGui() override;

 private:
  void BeginPass();

  Pass pass_;
  std::unique_ptr<GUISkin> defaultSkin_;
  bool hasPress_ = false;
  Vector2 pressPosition_;
  Vector2 lastMouse_;
  int keyboardControl_ = 0;
  std::string pendingFocus_;
  std::string typedQueue_;
};

}  // namespace engine
