/*
 * Follows one finger from press to release by its id, and reports a release inside to the parent
 * as Click.
 */
#include "uikit/UIClickButton.h"

using engine::TouchPhase;

void UIClickButton::Reset() {
  m_State = Normal;
  m_FingerId = -1;
}

bool UIClickButton::HandleInput(UITouchInner touch) {
  if (touch.phase == TouchPhase::Began) {
    if (!PtInRect(touch.position)) return false;
    m_State = Pressed;
    m_FingerId = touch.fingerId;
    return true;
  }
  if (touch.fingerId != m_FingerId) return false;
  switch (touch.phase) {
    case TouchPhase::Ended:
      m_FingerId = -1;
      m_State = Normal;
      // State and finger are already cleared, so a handler running inside this synchronous call
      // finds the button at rest.
      if (PtInRect(touch.position) && m_Parent) m_Parent->SendEvent(this, Click, 0, 0);
      return true;
    case TouchPhase::Moved:
      m_State = PtInRect(touch.position) ? Pressed : Normal;
      return true;
    default:
      return true;
  }
}
