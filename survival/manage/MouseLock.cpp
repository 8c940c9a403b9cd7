/*
 * Stores the effective state first, then locks and hides the cursor from that same value.
 */
#include "survival/manage/MouseLock.h"

#include "engine/input/Input.h"
#include "engine/input/TouchInput.h"

void MouseLock::SetMouseLocked(bool locked) {
  mouseLocked = IsMobileControl ? false : locked;
  engine::TouchInput::LockCursor(mouseLocked);
  engine::Input::SetCursorVisible(!mouseLocked);
}
