#pragma once
// Turns the window's mouse, keys and touches into the input the engine serves, as a subsystem
// whose frame start comes after the input script's: events gathered between two frames are
// applied at the start of the next one. The left mouse button is finger 0 (down, move and up on
// the frames they happen); the fingers of a touch screen are 1 and up; keys become key codes;
// mouse motion moves the mouse position (the "Mouse X" / "Mouse Y" axes read it) and the wheel
// sets "Mouse ScrollWheel" for one frame; typed text goes to the focused field as the script's
// `type` does (Backspace types '\b', Return '\n').
//
// An edge is never lost: when a press and its release come between the same two frames, the
// release waits for the next frame, as the script's `tap` does.
#include <deque>
#include <map>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Runtime.h"

union SDL_Event;

namespace engine {

class WindowInput : public Subsystem {
 public:
  // The window's size in SDL's window units (mouse coordinates), which map onto the screen
  // the game sees; set on opening and on every resize.
  void SetWindowSize(int width, int height);
  // Takes one SDL event; those that are not input are ignored.
  void Feed(const SDL_Event& event);
  // While the game locks the cursor, motion moves a mouse position of its own (SDL's relative
  // mode), so looking around never stops at the window's edge.
  void SetRelative(bool relative) { relative_ = relative; }

  void BeginFrame() override;

  // The action queue, for tests: what will be applied at the next frame start.
  size_t pending() const { return queue_.size(); }

  // SDL's key to the engine's; KeyCode::None for keys the engine has no code for.
  static KeyCode MapKey(int sdlKeycode);

 private:
  enum class Kind { Key, TouchDown, TouchMove, TouchUp, Mouse, MouseButton, Wheel, Text };
  struct Action {
    Kind kind = Kind::Mouse;
    int id = 0;          // key code, finger or mouse button
    bool held = false;
    Vector2 position;
    float amount = 0;
    std::string text;
  };
  Vector2 ToScreen(float x, float y) const;
  void Push(Action a) { queue_.push_back(std::move(a)); }

  std::deque<Action> queue_;
  int windowWidth_ = 0, windowHeight_ = 0;
  bool leftHeld_ = false;
  bool relative_ = false;
  Vector2 virtualMouse_;
  bool wheelSet_ = false;
  std::map<long long, int> fingers_;  // touch-screen finger -> engine finger
};

}  // namespace engine
