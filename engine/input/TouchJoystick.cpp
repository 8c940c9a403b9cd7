/*
 * Reads and writes named axes directly in Input, with no joystick state kept here.
 */
#include "engine/input/TouchJoystick.h"

#include "engine/input/Input.h"

namespace engine {

float TouchJoystick::GetAxis(std::string_view axisName) { return Input::GetAxis(axisName); }

void TouchJoystick::SetAxis(std::string_view axisName, float value) {
  Input::SetAxis(axisName, value);
}

}  // namespace engine
