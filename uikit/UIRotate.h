#pragma once
// An invisible area that recognises one finger turning about the area's centre and reports the
// change of angle since its last report, in (-pi, pi]. A gesture starts once the finger has
// turned by more than MinRotate from where it began; until then the touch goes on to the
// controls beneath.
#include "engine/core/Vector2.h"
#include "uikit/UIControl.h"

class UIRotate : public UIControl {
 public:
  // Begin and End carry no parameters; Rotate carries (change of angle, 0).
  enum Command { Begin = 0, Rotate = 1, End = 2 };

  UIRotate() = default;

  // Stores the rectangle and takes its centre as the centre of turning.
  void SetRect(const engine::Rect& rect) override;

  // Radians; 0 starts a gesture at any change.
  float MinRotate() const { return m_MinRotate; }
  void SetMinRotate(float minRotate) { m_MinRotate = minRotate; }

  bool HandleInput(UITouchInner touch) override;

 private:
  int m_FingerId = -1;
  float m_TouchDirection = 0;
  engine::Vector2 m_Center;
  bool m_Rotate = false;
  float m_MinRotate = 0;
};
