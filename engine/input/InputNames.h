#pragma once
// The named axes and buttons the games read, as the project's input settings declare them, and
// the fingers a touch screen tracks. Scripts are checked against these before a run starts, so
// that a misspelt name fails at once instead of doing nothing.
#include <string>
#include <string_view>

namespace engine {

struct InputNames {
  // Fingers 0 .. kFingers - 1.
  static constexpr int kFingers = 10;

  // "Horizontal", "Vertical", their per-seat forms "Horizontal1" .. "Horizontal4", "Mouse X",
  // "Mouse Y", "Mouse ScrollWheel".
  static bool IsAxis(std::string_view name);
  // "Fire1" .. "Fire3", "Jump", "Submit", "Cancel", "Weapon1" .. "Weapon99", and the debug
  // buttons "K", "H", "N".
  static bool IsButton(std::string_view name);
  // The lists above as a person reads them, for error messages.
  static std::string Axes();
  static std::string Buttons();
};

}  // namespace engine
