#pragma once
// Turns the platform's primary pointer (mouse button 0, which the primary touch drives) into at
// most one toolkit touch per frame, finger 0: Began when the button goes down, Moved only when
// the pointer moved while held, Ended when it is released. Evaluated at most once per frame,
// so every screen that asks in one frame gets the same records. Its state is process-wide and
// survives scene loads: a press held through a load goes on as Moved records without a Began.
// Scripted clicks on toolkit controls come through here too (Press), as a finger would.
// A press that begins on an interactable canvas button is the canvas's, which is drawn over
// the sprite screens: it makes no records at all, so that one tap lands on one control.
#include <cstdint>
#include <vector>

#include "engine/core/Vector2.h"
#include "uikit/UITouchInner.h"

class iPhoneInputMgr {
 public:
  // This frame's records: none or one.
  static const std::vector<UITouchInner>& MockTouches();
  // A scripted press and release at that position: a Began record in the next evaluation and
  // an Ended one in the evaluation after, in place of the pointer's records for those frames.
  // Presses queued together follow one another.
  static void Press(engine::Vector2 position);
  // Back to the state at start (tests).
  static void ResetForTests();

 private:
  static void DoMockTouches();

  static std::vector<UITouchInner> touches;
  static bool buttonDown;
  static engine::Vector2 lastPosition;
  static float lastTime;  // game time of the last Began or Moved record
  static int64_t lastFrameCounter;
  static std::vector<engine::Vector2> presses;  // scripted, the first one under way
  static bool pressBegun;
  static bool canvasPress;  // the press under way began on a canvas button
};
