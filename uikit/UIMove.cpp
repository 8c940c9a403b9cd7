#include "uikit/UIMove.h"

#include <cmath>

using engine::TouchPhase;

bool UIMove::HandleInput(UITouchInner touch) {
  engine::Vector2 p = touch.position;
  if (touch.phase == TouchPhase::Began) {
    if (!PtInRect(p)) return false;
    m_FingerId = touch.fingerId;
    m_Move = false;
    m_TouchPosition = p;
    if (m_Parent) m_Parent->SendEvent(this, Begin, p.x, p.y);
    return false;
  }
  if (touch.fingerId != m_FingerId) return false;
  switch (touch.phase) {
    case TouchPhase::Moved: {
      engine::Vector2 d = p - m_TouchPosition;
      if (m_Move) {
        m_TouchPosition = p;
        if (m_Parent) {
          m_Parent->SendEvent(this, Move, d.x, d.y);
          m_Parent->SendEvent(this, MovePos, p.x, p.y);
        }
      } else if (std::fabs(d.x) > m_MinX || std::fabs(d.y) > m_MinY) {
        m_TouchPosition = p;
        m_Move = true;
        if (m_Parent) m_Parent->SendEvent(this, Move, d.x, d.y);
      }
      return true;
    }
    case TouchPhase::Ended:
      m_FingerId = -1;
      m_Move = false;
      m_TouchPosition = engine::Vector2(0, 0);
      if (m_Parent) m_Parent->SendEvent(this, End, p.x, p.y);
      return false;
    default:
      return false;
  }
}
