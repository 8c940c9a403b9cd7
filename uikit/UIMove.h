#pragma once
// An invisible drag area that follows one finger and reports it: Begin (press point) when a
// finger goes down inside, Move (dx, dy) once the finger has moved strictly more than MinX or
// MinY from the press and at every move after that, MovePos (point) after each Move of a drag
// already under way, End (release point) when the finger lifts. It takes only the moves of its
// finger, so the controls beneath still see the press and the release.
#include "uikit/UIControl.h"

class UIMove : public UIControl {
 public:
  enum Command { Begin = 0, Move = 1, End = 2, MovePos = 3 };

  UIMove() = default;

  float MinX() const { return m_MinX; }
  void SetMinX(float minX) { m_MinX = minX; }
  float MinY() const { return m_MinY; }
  void SetMinY(float minY) { m_MinY = minY; }

  bool HandleInput(UITouchInner touch) override;

 protected:
  int m_FingerId = -1;
  engine::Vector2 m_TouchPosition;  // the last reported point
  bool m_Move = false;              // a drag is under way
  float m_MinX = 0;
  float m_MinY = 0;
};
