/*
 * Supplies the default hit test, narrowed by clipping, and declines touches.
 */
#include "uikit/UIControl.h"

bool UIControl::PtInRect(engine::Vector2 point) {
  if (!Inside(m_Rect, point)) return false;
  return !m_Clip || Inside(m_ClipRect, point);
}

bool UIControl::HandleInput(UITouchInner) { return false; }
