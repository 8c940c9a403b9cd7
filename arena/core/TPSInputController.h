#pragma once
// The third-person camera's input. On Android: the first two touches of a frame steer the move
// stick, hold the fire stick (which also leans the view) or drag the view round; further
// fingers are ignored. Elsewhere: "Fire1" and the "Horizontal" and "Vertical" axes.
#include "arena/core/InputController.h"

namespace Dunmarsh {

class TPSInputController : public InputController {
 public:
  void ProcessInput(float deltaTime, InputInfo& inputInfo) override;

 protected:
  void Touches(InputInfo& inputInfo);
  // A turning drag of `t` (Moved, outside the move stick).
  void Turn(const engine::Touch& t);

  TouchInfo lastMoveTouch, lastMoveTouch2;
};

}  // namespace Dunmarsh
