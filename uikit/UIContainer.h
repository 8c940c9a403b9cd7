#pragma once
// The two interfaces of the control tree. A container collects the sprites its children draw and
// receives the events they report; a handler is where events end up.
class UIControl;
class UISprite;

class UIContainer {
 public:
  virtual ~UIContainer() = default;
  // Queues one quad for this frame's mesh. Containers other than the screen's UIManager pass
  // it up to their own parent. The quad stays owned by its control.
  virtual void DrawSprite(UISprite* sprite) = 0;
  // Reports an event upward, synchronously. `command` means something only together with the
  // kind of `control`; the two parameters are 0 where the command defines none.
  virtual void SendEvent(UIControl* control, int command, float wparam, float lparam) = 0;
  // Appends a child (not owned) and makes this container its parent.
  virtual void Add(UIControl* control) = 0;
};

class UIHandler {
 public:
  virtual ~UIHandler() = default;
  virtual void HandleEvent(UIControl* control, int command, float wparam, float lparam) = 0;
};
