#pragma once
// A toggle: each release inside by the finger that pressed it flips Normal and Pressed and
// sends Down (now pressed) or Up (now released). The look does not change on press.
#include "uikit/UIButtonBase.h"

class UIPushButton : public UIButtonBase {
 public:
  enum Command { Down = 0, Up = 1 };

  UIPushButton() = default;

  void SetRect(const engine::Rect& rect) override { PlaceRect(rect); }
  // Forgets the finger only.
  void Reset() { m_FingerId = -1; }
  // Pressed when true, Normal when false; forgets the finger and sends nothing.
  void Set(bool down);
  bool Get() const { return m_State == Pressed; }

  bool HandleInput(UITouchInner touch) override;

 protected:
  int m_FingerId = -1;
};
