#pragma once
// The on-screen joystick package of the party games. Its sticks publish named axes; headless,
// the axes are the same named axes Input reads, so script `axis` commands move the sticks.
#include <string_view>

namespace engine {

class TouchJoystick {
 public:
  static float GetAxis(std::string_view axisName);
  static void SetAxis(std::string_view axisName, float value);
};

}  // namespace engine
