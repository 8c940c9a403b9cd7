/*
 * Turns single-finger records into pinch events for the parent. HandleInput fills one of two slots
 * on Began, updates the matching slot on Moved and frees it on Ended, and the distance between the
 * slots drives the events. FrameTouches supplies a frame's records, which HandleInput takes one at
 * a time.
 */
#include "uikit/UIZoom.h"

#include "engine/input/Input.h"

using engine::TouchPhase;

bool UIZoom::HandleInput(UITouchInner touch) {
  auto held = [this](int slot) { return m_TouchInfo[static_cast<size_t>(slot)].FingerId != -1; };
  if (touch.phase == TouchPhase::Began) {
    if (!PtInRect(touch.position)) return false;
    TouchInfo& slot = m_TouchInfo[static_cast<size_t>(m_FingerIndex)];
    slot.FingerId = touch.fingerId;
    slot.TouchPosition = touch.position;
    m_FingerIndex = 1 - m_FingerIndex;
    if (held(0) && held(1)) {
      m_Distance = engine::Vector2::Distance(m_TouchInfo[0].TouchPosition,
                                             m_TouchInfo[1].TouchPosition);
      m_Zoom = true;
      if (m_Parent) m_Parent->SendEvent(this, Begin, 0, 0);
    }
    // False even when a pinch has just begun: only a reported change or the end of a pinch answers
    // true.
    return false;
  }
  if (touch.phase == TouchPhase::Moved) {
    // A move outside the rectangle leaves the slot and m_Distance alone, so the next accepted move
    // reports the whole change at once.
    if (!held(0) || !held(1) || !PtInRect(touch.position)) return false;
    if (touch.fingerId == m_TouchInfo[0].FingerId) {
      m_TouchInfo[0].TouchPosition = touch.position;
    } else if (touch.fingerId == m_TouchInfo[1].FingerId) {
      m_TouchInfo[1].TouchPosition = touch.position;
    } else {
      return false;
    }
    float d =
        engine::Vector2::Distance(m_TouchInfo[0].TouchPosition, m_TouchInfo[1].TouchPosition);
    // Each report is the base for the next: distances 100, 130, 125 send 30, then -5.
    float change = d - m_Distance;
    m_Distance = d;
    if (m_Parent) m_Parent->SendEvent(this, Zoom, change, 0);
    return true;
  }
  if (touch.phase == TouchPhase::Ended) {
    bool ended = false;
    for (int i = 0; i < 2; ++i) {
      TouchInfo& slot = m_TouchInfo[static_cast<size_t>(i)];
      // There is no rectangle test here, so a finger lifted outside still frees its slot.
      if (slot.FingerId != touch.fingerId) continue;
      slot.FingerId = -1;
      m_FingerIndex = i;
      if (m_Zoom) {
        m_Zoom = false;
        ended = true;
        if (m_Parent) m_Parent->SendEvent(this, End, 0, 0);
      }
    }
    return ended;
  }
  return false;
}

std::vector<UITouchInner> UIZoom::FrameTouches() {
  std::vector<UITouchInner> records;
  for (const engine::Touch& t : engine::Input::touches()) {
    UITouchInner r;
    r.fingerId = t.fingerId;
    r.position = t.position;
    r.deltaPosition = t.deltaPosition;
    r.deltaTime = t.deltaTime;
    r.tapCount = t.tapCount;
    r.phase = t.phase;
    records.push_back(r);
  }
  return records;
}
