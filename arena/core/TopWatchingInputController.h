#pragma once
// The top-down camera's input: it fires the weapon itself instead of filling the frame's fire
// flag, turns the move direction by the spawn point (the camera does not turn with the
// player) and ignores the three input switches. Its move direction reaches no state.
#include "arena/core/InputController.h"

namespace Dunmarsh {

class TopWatchingInputController : public InputController {
 public:
  void ProcessInput(float deltaTime, InputInfo& inputInfo) override;
};

}  // namespace Dunmarsh
