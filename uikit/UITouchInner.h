#pragma once
// The toolkit's touch record: one finger at one moment, as the touch adapter (iPhoneInputMgr)
// or a test hands it to the control tree. Positions are screen pixels from the lower-left corner.
#include "engine/core/Vector2.h"
#include "engine/input/Touch.h"

struct UITouchInner {
  int fingerId = 0;  // the mouse adapter always uses 0
  engine::Vector2 position;
  engine::Vector2 deltaPosition;  // movement since this finger's last record
  float deltaTime = 0;            // seconds since this finger's last record
  int tapCount = 0;               // never read by the toolkit
  // Began 0, Moved 1, Stationary 2, Ended 3, Canceled 4.
  engine::TouchPhase phase = engine::TouchPhase::Began;
};
