#include "uikit/UISelectButton.h"

using engine::TouchPhase;

void UISelectButton::Set(bool select) {
  m_State = select ? Pressed : Normal;
  m_FingerId = -1;
}

bool UISelectButton::HandleInput(UITouchInner touch) {
  if (touch.phase == TouchPhase::Began) {
    if (!PtInRect(touch.position)) return false;
    m_FingerId = touch.fingerId;
    return true;
  }
  if (touch.fingerId != m_FingerId) return false;
  if (touch.phase == TouchPhase::Ended) {
    m_FingerId = -1;
    if (PtInRect(touch.position) && m_State == Normal) {
      m_State = Pressed;
      if (m_Parent) m_Parent->SendEvent(this, Select, 0, 0);
    }
  }
  return true;
}
