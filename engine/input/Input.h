#pragma once
// The input state game code reads: touches, the mouse, keys, named axes and buttons. It is one
// process-wide state, fed at the start of every frame (by the input script, or by tests) between
// BeginFrame and the frame's first step; what a frame reads stays fixed during that frame.
//
// Edges (GetKeyDown, GetButtonUp, a touch's Began...) last exactly one frame: the next
// BeginFrame clears them. The primary touch (finger 0, else the first finger down) also acts as
// mouse button 0 and moves the mouse position.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Input {
 public:
  // Touches of this frame, in the order their fingers went down. With multi-touch off only
  // the primary touch is reported.
  static int touchCount();
  // Index into touches(); an index out of range is logged and reads a default touch.
  static Touch GetTouch(int index);
  static std::vector<Touch> touches();
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);

  // Buttons 0 (left), 1 (right), 2 (middle); other numbers read false.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 mousePosition();  // z = 0

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // By lower-case name ("escape", "space", "a", "left shift"); an unknown name is logged and
  // reads false.
  static bool GetKey(std::string_view name);
  static bool GetKeyDown(std::string_view name);
  static bool GetKeyUp(std::string_view name);

  // A named axis as last set, kept until changed; unknown names read 0. While "Horizontal" or
  // "Vertical" is unset or 0, the keys drive it: A / Left arrow -1, D / Right arrow +1,
  // S / Down arrow -1, W / Up arrow +1; "Horizontal1" / "Vertical1" (the first seat of a
  // shared keyboard) on WASD alone, "Horizontal2" / "Vertical2" on the arrows. While "Mouse X" / "Mouse Y" are unset or 0 they read
  // the mouse movement of this frame, a tenth of a unit per pixel. There is no smoothing:
  // GetAxis and GetAxisRaw agree.
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);

  // Named buttons ("Fire1", "Jump", "Weapon1", "K"...). "Fire1" is also held while mouse
  // button 0 is, and "Jump" while Space is. Unknown names read false.
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);

  // Some key, mouse button or named button is held / went down this frame.
  static bool anyKey();
  static bool anyKeyDown();

  static bool cursorLocked();
  static void SetCursorLocked(bool locked);
  // Whether the pointer's cursor is shown (true at start); apart from the lock. Headless it is
  // only kept for game code to read.
  static bool cursorVisible();
  static void SetCursorVisible(bool visible);

  // --- Feeding, for the frame loop, the input script and tests ---

  // Forgets every touch, key, button, axis, edge and typed text and turns multi-touch back on.
  // The click handlers stay registered.
  static void Reset();
  // Starts a frame: touches that ended or were cancelled are removed, the rest become
  // Stationary with no movement, and every down/up edge is cleared.
  static void BeginFrame();

  // A finger going down, moving and lifting. Times come from the unscaled clock. A finger that
  // goes down within 0.3 s of its last lift and near the same place counts one more tap.
  // Down on a finger that is already down moves it; move or up on a finger that is not down is
  // logged and ignored.
  static void TouchDown(int fingerId, Vector2 position);
  static void TouchMove(int fingerId, Vector2 position);
  static void TouchUp(int fingerId);
  static void TouchCancel(int fingerId);

  // Holds or releases a key; KeyCode::Mouse0..Mouse2 are the mouse buttons.
  static void SetKey(KeyCode key, bool held);
  static void SetButton(std::string_view name, bool held);
  static void SetAxis(std::string_view name, float value);
  static void SetMousePosition(Vector2 position);
  static void SetMouseButton(int button, bool held);

  // A press and release on the element at that path ("Canvas/Menu/Play"). Click handlers form
  // a chain, asked in order of their rank until one knows the path: the canvas takes rank 0,
  // other control trees later ranks. A handler returns whether it knew the path, and then
  // makes the click or logs why it cannot; a path that no handler knows is logged as a warning
  // with the path. An empty function removes the handler of that rank.
  using ClickHandler = std::function<bool(const std::string& path)>;
  static void SetClickHandler(int rank, ClickHandler handler);
  static void Click(const std::string& path);
  // The paths a control tree of that rank takes clicks on, asked only when a click finds no
  // handler, so that the warning can name the nearest paths that do exist.
  using ClickPaths = std::function<std::vector<std::string>()>;
  static void SetClickPaths(int rank, ClickPaths paths);
  // Up to `count` of `paths`, nearest to `path` first (by edits to the whole path, then to its
  // last part); ties keep the order given.
  static std::vector<std::string> NearestPaths(const std::string& path, const std::vector<std::string>& paths,
                                               size_t count = 3);

  // Text typed this frame, as a keyboard hands it to the focused text field (a canvas input
  // field, a GUI text field); BeginFrame clears it. TypeText adds to it.
  static const std::string& inputString();
  static void TypeText(std::string_view text);

  // The farthest, in pixels, a finger may land from its last lift and still count a tap.
  static constexpr float kTapRadius = 40;
  static constexpr double kTapInterval = 0.3;
};

}  // namespace engine
