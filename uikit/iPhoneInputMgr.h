#pragma once
// Turns the platform's primary pointer (mouse button 0, which the primary touch drives) into at
// most one toolkit touch per frame, finger 0: Began when the button goes down, Moved only when
// the pointer moved while held, Ended when it is released. Evaluated at most once per frame,
// so every screen that asks in one frame gets the same records. Its state is process-wide and
// survives scene loads: a press held through a load goes on as Moved records without a Began.
#include <vector>

#include "engine/core/Vector2.h"
#include "uikit/UITouchInner.h"

class iPhoneInputMgr {
 public:
  // This frame's records: none or one.
  static const std::vector<UITouchInner>& MockTouches();
  // Back to the state at start (tests).
  static void ResetForTests();

 private:
  static void DoMockTouches();

  static std::vector<UITouchInner> touches;
  static bool buttonDown;
  static engine::Vector2 lastPosition;
  static float lastTime;  // game time of the last Began or Moved record
  static int lastFrameCounter;
};
