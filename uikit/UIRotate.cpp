#include "uikit/UIRotate.h"

#include <cmath>

#include "uikit/UIGesture.h"

using engine::TouchPhase;

void UIRotate::SetRect(const engine::Rect& rect) {
  m_Rect = rect;
  m_Center = rect.center();
}

bool UIRotate::HandleInput(UITouchInner touch) {
  if (touch.phase == TouchPhase::Began && PtInRect(touch.position)) {
    m_FingerId = touch.fingerId;
    m_TouchDirection = uikit_gesture::Angle(touch.position - m_Center);
    m_Rotate = false;
    return false;
  }
  if (touch.fingerId != m_FingerId) return false;
  if (touch.phase == TouchPhase::Moved && PtInRect(touch.position)) {
    float a = uikit_gesture::Angle(touch.position - m_Center);
    float delta = a - m_TouchDirection;
    if (delta < 0) delta += uikit_gesture::kTwoPi;
    if (delta > uikit_gesture::kPi) delta -= uikit_gesture::kTwoPi;
    if (m_Rotate) {
      m_TouchDirection = a;
      if (m_Parent) m_Parent->SendEvent(this, Rotate, delta, 0);
      return true;
    }
    if (std::fabs(delta) > m_MinRotate) {
      m_TouchDirection = a;
      m_Rotate = true;
      if (m_Parent) {
        m_Parent->SendEvent(this, Begin, 0, 0);
        m_Parent->SendEvent(this, Rotate, delta, 0);
      }
      return true;
    }
    // Small steps add up against where the finger began.
    return false;
  }
  if (touch.phase == TouchPhase::Ended) {
    bool wasRotating = m_Rotate;
    m_FingerId = -1;
    m_TouchDirection = 0;
    m_Rotate = false;
    if (wasRotating && m_Parent) m_Parent->SendEvent(this, End, 0, 0);
    return wasRotating;
  }
  return false;
}
