#pragma once
// A button that sends Click when the finger that pressed it is released inside. It shows
// Pressed while that finger is inside and Normal when it slides out (it may come back).
#include "uikit/UIButtonBase.h"

class UIClickButton : public UIButtonBase {
 public:
  enum Command { Click = 0 };

  UIClickButton() = default;

  // Stores the rectangle and centres the three state quads on it.
  void SetRect(const engine::Rect& rect) override { PlaceRect(rect); }
  // Normal, no finger.
  void Reset();

  bool HandleInput(UITouchInner touch) override;

 protected:
  int m_FingerId = -1;
};
