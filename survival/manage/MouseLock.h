#pragma once
// The global cursor lock of the survival screens, through the touch-input package.
class MouseLock {
 public:
  static inline bool mouseLocked = false;
  static inline bool IsMobileControl = false;  // touch controls: the cursor is never locked

  static bool MouseLocked() { return mouseLocked; }
  static void SetMouseLocked(bool locked);
};
