#include "uikit/UIWheelButton.h"

#include "uikit/UIGesture.h"

using engine::TouchPhase;

void UIWheelButton::SetRect(const engine::Rect& rect) {
  PlaceRect(rect);
  m_Center = rect.center();
}

void UIWheelButton::SetDirection(float direction) {
  m_Direction = direction;
  SetRotate(direction);
}

bool UIWheelButton::HandleInput(UITouchInner touch) {
  if (touch.phase == TouchPhase::Began) {
    if (!PtInRect(touch.position)) return false;
    m_State = Pressed;
    m_FingerId = touch.fingerId;
    if (m_Parent) m_Parent->SendEvent(this, Down, 0, 0);
    return true;
  }
  if (touch.fingerId != m_FingerId) return false;
  switch (touch.phase) {
    case TouchPhase::Moved:
      SetDirection(uikit_gesture::Angle(touch.position - m_Center));
      if (m_Parent) m_Parent->SendEvent(this, Rotate, m_Direction, 0);
      return true;
    case TouchPhase::Ended:
      m_State = Normal;
      m_FingerId = -1;
      if (m_Parent) m_Parent->SendEvent(this, Up, 0, 0);
      return true;
    default:
      return true;
  }
}
