#include "arena/core/InputController.h"

#include "arena/core/GameApp.h"
#include <cmath>

#include "arena/core/GameScene.h"

namespace Dunmarsh {

void InputController::Init() {
  lastTouch = {};
  lastShootTouch = shootThumbCenterToScreen;
  gameScene = GameApp::GetInstance()->GetGameScene();
  player = gameScene ? gameScene->GetPlayer() : nullptr;
  EnableMoveInput = EnableTurningAround = EnableShootingInput = true;
}

engine::Vector2 InputController::LastTouchPos() const {
  return thumbCenterToScreen + engine::Vector2(touchX, touchY) * thumbRadius;
}

void InputController::MoveStick(const engine::Vector2& position, int fingerId) {
  engine::Vector2 d = position - thumbCenterToScreen;
  float x = thumbRadius > 0 ? d.x / thumbRadius : 0;
  float y = thumbRadius > 0 ? d.y / thumbRadius : 0;
  if (x * x + y * y >= 1) {
    // On or beyond the rim the knob follows the square around the circle.
    if (std::abs(x) > std::abs(y)) {
      y = y / std::abs(x);
      x = x > 0 ? 1.0f : -1.0f;
    } else if (y != 0) {
      x = x / std::abs(y);
      y = y > 0 ? 1.0f : -1.0f;
    } else {
      x = y = 0;
    }
  }
  touchX = x;
  touchY = y;
  thumbTouchFingerId = fingerId;
}

}  // namespace Dunmarsh
