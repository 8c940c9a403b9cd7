#pragma once
// The touch-input package of the survival game: its on-screen controls stand in for keys,
// buttons and axes. Headless there are no on-screen controls, so every call reads Input.
#include <string_view>

#include "engine/input/KeyCode.h"

namespace engine {

class TouchInput {
 public:
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool GetKey(std::string_view name);
  static bool GetKeyDown(std::string_view name);
  static bool GetKeyUp(std::string_view name);
  static void LockCursor(bool locked);
  static bool cursorLocked();
};

}  // namespace engine
