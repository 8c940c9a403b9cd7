#include "uikit/UIPushButton.h"

using engine::TouchPhase;

void UIPushButton::Set(bool down) {
  m_State = down ? Pressed : Normal;
  m_FingerId = -1;
}

bool UIPushButton::HandleInput(UITouchInner touch) {
  if (touch.phase == TouchPhase::Began) {
    if (!PtInRect(touch.position)) return false;
    m_FingerId = touch.fingerId;
    return true;
  }
  if (touch.fingerId != m_FingerId) return false;
  if (touch.phase != TouchPhase::Ended) return true;
  m_FingerId = -1;
  if (!PtInRect(touch.position)) return true;
  if (m_State == Normal) {
    m_State = Pressed;
    if (m_Parent) m_Parent->SendEvent(this, Down, 0, 0);
  } else if (m_State == Pressed) {
    m_State = Normal;
    if (m_Parent) m_Parent->SendEvent(this, Up, 0, 0);
  }
  return true;
}
