/*
 * Starts Input's frame first, then applies the script's due commands to it.
 */
#include "engine/input/InputDriver.h"

#include "engine/core/Clock.h"
#include "engine/input/Input.h"

namespace engine {

void InputDriver::BeginFrame() {
  Input::BeginFrame();
  script_.ApplyDue(Time::unscaledTimeAsDouble());
}

}  // namespace engine
