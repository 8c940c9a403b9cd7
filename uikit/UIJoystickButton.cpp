/*
 * Turns one finger's touches into a direction and a distance from the rectangle's centre, and
 * moves the state pictures to match. A touch that begins inside the rectangle claims the stick;
 * after that only touches with the same finger id count, until its end resets the distance. The
 * setters and HandleInput all finish in PlacePicture, so the knob is drawn from the stored values.
 */
#include "uikit/UIJoystickButton.h"

#include <cmath>

#include "uikit/UIGesture.h"

using engine::TouchPhase;

void UIJoystickButton::SetRect(const engine::Rect& rect) {
  m_Rect = rect;
  m_Center = rect.center();
  PlacePicture();
}

void UIJoystickButton::SetDirection(float direction) {
  m_Direction = direction;
  PlacePicture();
}

void UIJoystickButton::SetDistance(float distance) {
  m_Distance = distance;
  PlacePicture();
}

void UIJoystickButton::PlacePicture() {
  engine::Vector2 knob = m_Center;
  if (m_Distance != 0)
    knob = m_Center + engine::Vector2(std::cos(m_Direction), std::sin(m_Direction)) * m_Distance;
  for (auto& s : m_Sprite) s->SetPosition(knob);
}

bool UIJoystickButton::HandleInput(UITouchInner touch) {
  if (touch.phase == TouchPhase::Began) {
    if (!PtInRect(touch.position)) return false;
    // A new finger inside takes the stick over from one that holds it.
    m_State = Pressed;
    m_FingerId = touch.fingerId;
    if (m_Parent) m_Parent->SendEvent(this, Down, 0, 0);
    return true;
  }
  if (touch.fingerId != m_FingerId) return false;
  switch (touch.phase) {
    case TouchPhase::Moved: {
      engine::Vector2 d = touch.position - m_Center;
      float distance = std::sqrt(d.x * d.x + d.y * d.y);
      if (m_MinDistance >= 0 && distance < m_MinDistance) distance = m_MinDistance;
      // With limits 10 and 50, a finger 80 away reports 50 and one 4 away reports 10.
      if (m_MaxDistance >= 0 && distance > m_MaxDistance) distance = m_MaxDistance;
      m_Direction = uikit_gesture::Angle(d);
      m_Distance = distance;
      PlacePicture();
      if (m_Parent) m_Parent->SendEvent(this, Move, m_Direction, m_Distance);
      return true;
    }
    case TouchPhase::Ended:
      m_State = Normal;
      m_FingerId = -1;
      // The direction is kept, so Direction() still gives the last heading after release.
      m_Distance = 0;
      PlacePicture();
      if (m_Parent) m_Parent->SendEvent(this, Up, 0, 0);
      return true;
    default:
      // A cancelled touch does not let the stick go.
      return true;
  }
}
