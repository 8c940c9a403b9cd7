/*
 * Fills an InputInfo and the inherited move and view values for one frame. ProcessInput reads
 * either touches or buttons and axes, and both ways end in FinishInput. The finger ids kept
 * between frames bind a finger to the stick or drag it took up, and Turn measures from the
 * position it stored on an earlier call, so the phases of a touch have to arrive in order.
 */
#include "arena/core/TPSInputController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/input/Input.h"

namespace Dunmarsh {

using engine::TouchPhase;

void TPSInputController::ProcessInput(float deltaTime, InputInfo& inputInfo) {
  if (engine::Platform::Current() == engine::RuntimePlatform::Android) {
    Touches(inputInfo);
  } else {
    if (EnableShootingInput) {
      if (engine::Input::GetButton("Fire1")) inputInfo.fire = true;
      else inputInfo.stopFire = true;
    }
    if (EnableMoveInput)
      moveDirection = engine::Vector3(engine::Input::GetAxis("Horizontal"), 0, engine::Input::GetAxis("Vertical"));
  }
  FinishInput(deltaTime, inputInfo);
}

void TPSInputController::Turn(const engine::Touch& t) {
  int id = t.fingerId;
  bool ownsSlot = id == moveTouchFingerId || id == moveTouchFingerId2;
  // A finger new to both slots has no earlier position, so its first Moved frame just fills a slot
  // and the view does not jump. After that, a drag from x = 100 to x = 110 turns the view by 10 *
  // 0.3 = 3.
  if (lastMoveTouch.phase == TouchPhase::Moved && ownsSlot) {
    const TouchInfo& from = id == moveTouchFingerId ? lastMoveTouch : lastMoveTouch2;
    cameraRotation = engine::Vector2((t.position.x - from.position.x) * 0.3f, (t.position.y - from.position.y) * 0.16f);
  }
  if (moveTouchFingerId == -1) moveTouchFingerId = id;
  else if (moveTouchFingerId != id) moveTouchFingerId2 = id;
  TouchInfo& slot = id == moveTouchFingerId ? lastMoveTouch : lastMoveTouch2;
  slot.phase = TouchPhase::Moved;
  slot.position = t.position;
}

void TPSInputController::Touches(InputInfo& inputInfo) {
  touchX = touchY = 0;
  cameraRotation = engine::Vector2(0, 0);
  std::vector<engine::Touch> touches = engine::Input::touches();
  // With no finger down the stick owners are dropped, which also covers a finger that lifted while
  // it was beyond the two handled below.
  if (touches.empty()) {
    thumbTouchFingerId = -1;
    shootingTouchFingerId = -1;
    lastShootTouch = shootThumbCenterToScreen;
  }
  bool fired = false;
  const bool aiming = MouseAiming();
  const float r = thumbRadius;
  for (size_t i = 0; i < touches.size() && i < 2; ++i) {
    const engine::Touch& t = touches[i];
    NotePhase(t);
    lastTouch[i] = t;
    int id = t.fingerId;
    engine::Vector2 offset = t.position - shootThumbCenterToScreen;
    bool inFire = InsideFireStick(t.position);
    switch (t.phase) {
      case TouchPhase::Began:
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        // One finger can hold several roles, since a Moved touch may both turn the view and fire,
        // so each role is tested and released on its own.
        if (id == thumbTouchFingerId) thumbTouchFingerId = -1;
        if (id == shootingTouchFingerId) {
          shootingTouchFingerId = -1;
          lastShootTouch = shootThumbCenterToScreen;
        }
        if (id == moveTouchFingerId) {
          moveTouchFingerId = -1;
          lastMoveTouch.phase = TouchPhase::Ended;
        }
        if (id == moveTouchFingerId2) {
          moveTouchFingerId2 = -1;
          lastMoveTouch2.phase = TouchPhase::Ended;
        }
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        if (aiming && id == 0 && id != thumbTouchFingerId) {
          // The left button while the mouse aims: a trigger, not a finger on the screen.
          if (EnableShootingInput) inputInfo.fire = fired = true;
        } else if (InsideMoveStick(t.position) || id == thumbTouchFingerId) {
          MoveStick(t.position, id);
        } else if (t.phase == TouchPhase::Moved) {
          if (EnableTurningAround) Turn(t);
          // Turn assigns cameraRotation, so the lean is added after it. With r = 100 the lean
          // reaches 0.2 inside the stick and is 0.6 outside, where the finger goes on firing
          // because shootingTouchFingerId still names it.
          if (EnableShootingInput && (inFire || id == shootingTouchFingerId)) {
            inputInfo.fire = true;
            if (inFire) {
              cameraRotation.x += std::clamp(offset.x, -r, r) * 0.002f;
              lastShootTouch = t.position;
            } else {
              lastShootTouch = shootThumbCenterToScreen + offset.normalized() * r;
              cameraRotation.x += engine::Mathf::Sign(offset.x) * r * 0.006f;
            }
            shootingTouchFingerId = id;
            fired = true;
          }
        } else if (EnableShootingInput) {
          if (inFire) {
            // A still finger has no drag to add to, so the lean is assigned, and its factors are
            // larger: with r = 100 up to 0.5 here and 1 outside the stick.
            cameraRotation.x = std::clamp(offset.x, -r, r) * 0.005f;
            lastShootTouch = t.position;
            inputInfo.fire = true;
            shootingTouchFingerId = id;
            fired = true;
          } else if (id == shootingTouchFingerId) {
            cameraRotation.x = engine::Mathf::Sign(offset.x) * r * 0.01f;
            lastShootTouch = shootThumbCenterToScreen + offset.normalized() * r;
            inputInfo.fire = true;
            fired = true;
          }
        }
        break;
    }
  }
  if (!fired) inputInfo.stopFire = true;
  KeysOnIdleStick();
  MouseTurn(0.3f, 0.16f);
  // Clamped after the sticks and keys have been read, so neither axis of moveDirection can pass 1
  // in size.
  touchX = std::clamp(touchX, -1.0f, 1.0f);
  touchY = std::clamp(touchY, -1.0f, 1.0f);
  moveDirection = engine::Vector3(touchX, 0, touchY);
}

}  // namespace Dunmarsh
