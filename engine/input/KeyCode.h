#pragma once
// Keys by name, as the input script and game code name them.
#include <optional>
#include <string_view>

namespace engine {

enum class KeyCode {
  None = 0,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space, Return, Escape, Tab, LeftShift, RightShift, LeftControl, LeftAlt, Backspace,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  Mouse0, Mouse1, Mouse2,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count  // not a key: the number of codes
};

// The script names, exactly as written: "A", "0" or "Alpha0", "Space", "Escape", "LeftShift",
// "UpArrow", "Mouse0", "F1"... Anything else is nullopt.
std::optional<KeyCode> ParseKey(std::string_view name);

// The lower-case names game code passes to Input::GetKey: "a", "0", "space", "escape",
// "return" / "enter", "tab", "left shift", "right shift", "left ctrl", "left alt", "backspace",
// "up", "down", "left", "right", "mouse 0", "f1"... Letter case is ignored.
std::optional<KeyCode> ParseKeyName(std::string_view name);

// The script name of a key ("Alpha0" for the digit keys); "None" for KeyCode::None.
const char* KeyName(KeyCode key);

}  // namespace engine
