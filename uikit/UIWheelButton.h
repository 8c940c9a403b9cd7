#pragma once
// A dial: its picture turns to point at the finger, and it reports that direction (radians in
// [0, 2pi), counter-clockwise from +x). It keeps the last direction when released.
#include "engine/core/Vector2.h"
#include "uikit/UIButtonBase.h"

class UIWheelButton : public UIButtonBase {
 public:
  // Down and Up carry no parameters; Rotate carries (direction, 0).
  enum Command { Down = 0, Rotate = 1, Up = 2 };

  UIWheelButton() = default;

  // Stores the rectangle and puts the three state quads and the dial's centre at its centre.
  void SetRect(const engine::Rect& rect) override;

  float Direction() const { return m_Direction; }
  // Stores the angle and turns the three state quads to it.
  void SetDirection(float direction);

  bool HandleInput(UITouchInner touch) override;

 private:
  int m_FingerId = -1;
  engine::Vector2 m_Center;
  float m_Direction = 0;
};
