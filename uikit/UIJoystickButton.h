#pragma once
// A virtual stick: its picture follows the finger around the centre of its rectangle, and it
// reports the finger's direction (radians in [0, 2pi), counter-clockwise from +x) and its
// distance from the centre, clamped to the optional minimum and maximum.
#include "engine/core/Vector2.h"
#include "uikit/UIButtonBase.h"

class UIJoystickButton : public UIButtonBase {
 public:
  // Down and Up carry no parameters; Move carries (direction, clamped distance).
  enum Command { Down = 0, Move = 1, Up = 2 };

  UIJoystickButton() = default;

  // Stores the rectangle, takes its centre as the stick's centre and places the picture.
  void SetRect(const engine::Rect& rect) override;

  float Direction() const { return m_Direction; }
  void SetDirection(float direction);
  float Distance() const { return m_Distance; }
  void SetDistance(float distance);
  // A negative value means no limit; read from the next finger movement on.
  float MinDistance() const { return m_MinDistance; }
  void SetMinDistance(float distance) { m_MinDistance = distance; }
  float MaxDistance() const { return m_MaxDistance; }
  void SetMaxDistance(float distance) { m_MaxDistance = distance; }

  bool HandleInput(UITouchInner touch) override;

 private:
  // Puts the three state quads at the knob: the centre moved by the distance along the direction.
  void PlacePicture();

  int m_FingerId = -1;
  engine::Vector2 m_Center;
  float m_Direction = 0;
  float m_Distance = 0;
  float m_MinDistance = -1;
  float m_MaxDistance = -1;
};
