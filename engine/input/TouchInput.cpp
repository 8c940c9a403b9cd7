/*
 * Passes each call straight to Input and keeps no state of its own, so game code reading through
 * this class or through Input gets the same answers. The key queries come in two forms, by KeyCode
 * and by name, and each goes to the matching Input overload.
 */
#include "engine/input/TouchInput.h"

#include "engine/input/Input.h"

namespace engine {

float TouchInput::GetAxis(std::string_view name) { return Input::GetAxis(name); }
float TouchInput::GetAxisRaw(std::string_view name) { return Input::GetAxisRaw(name); }
bool TouchInput::GetButton(std::string_view name) { return Input::GetButton(name); }
bool TouchInput::GetButtonDown(std::string_view name) { return Input::GetButtonDown(name); }
bool TouchInput::GetButtonUp(std::string_view name) { return Input::GetButtonUp(name); }
bool TouchInput::GetKey(KeyCode key) { return Input::GetKey(key); }
bool TouchInput::GetKeyDown(KeyCode key) { return Input::GetKeyDown(key); }
bool TouchInput::GetKeyUp(KeyCode key) { return Input::GetKeyUp(key); }
// The name is handed on as it came; any parsing or handling of unknown names is left to Input.
bool TouchInput::GetKey(std::string_view name) { return Input::GetKey(name); }
bool TouchInput::GetKeyDown(std::string_view name) { return Input::GetKeyDown(name); }
bool TouchInput::GetKeyUp(std::string_view name) { return Input::GetKeyUp(name); }
void TouchInput::LockCursor(bool locked) { Input::SetCursorLocked(locked); }
bool TouchInput::cursorLocked() { return Input::cursorLocked(); }

}  // namespace engine
