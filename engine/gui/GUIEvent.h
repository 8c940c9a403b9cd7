#pragma once
// The input of the current GUI pass as one event, for OnGUI code that reads it. Headless there
// is one pass a frame, so the event is the frame's most telling input: a mouse press, else a
// release, else a drag, else a key press, else a repaint.
#include "engine/core/Vector2.h"
#include "engine/input/KeyCode.h"

namespace engine {

enum class EventType { MouseDown, MouseUp, MouseMove, MouseDrag, KeyDown, KeyUp, Repaint, Layout, Used, Ignore };

struct GUIEvent {
  EventType type = EventType::Repaint;
  Vector2 mousePosition;  // screen pixels from the top-left corner
  Vector2 delta;
  int button = 0;
  int clickCount = 0;
  KeyCode keyCode = KeyCode::None;
  bool shift = false, control = false, alt = false;

  bool isMouse() const {
    return type == EventType::MouseDown || type == EventType::MouseUp ||
           type == EventType::MouseMove || type == EventType::MouseDrag;
  }
  bool isKey() const { return type == EventType::KeyDown || type == EventType::KeyUp; }
  void Use() { type = EventType::Used; }

  // The current pass's event.
  static GUIEvent& current();
};

}  // namespace engine
