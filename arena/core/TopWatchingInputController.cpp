/*
 * Reads touches on Android, and a button and axes elsewhere, then builds the move direction and
 * fires or stops the weapon directly. Finger ids kept between frames let a dragged finger keep its
 * role after it slides off its stick, until it is lifted or canceled.
 */
#include "arena/core/TopWatchingInputController.h"

#include <algorithm>

#include "arena/core/Player.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"

namespace Dunmarsh {

using engine::TouchPhase;

void TopWatchingInputController::ProcessInput(float deltaTime, InputInfo& /*inputInfo*/) {
  if (!player) return;
  float x = 0, y = 0;
  if (engine::Platform::Current() == engine::RuntimePlatform::Android) {
    touchX = touchY = 0;
    // Cleared before the touches are read, so a finger that rests without moving adds no turn.
    cameraRotation = engine::Vector2(0, 0);
    lastShootTouch = shootThumbCenterToScreen;
    bool fired = false;
    std::vector<engine::Touch> touches = engine::Input::touches();
    for (size_t i = 0; i < touches.size() && i < 2; ++i) {
      const engine::Touch& t = touches[i];
      NotePhase(t);
      lastTouch[i] = t;
      int id = t.fingerId;
      // The move stick is tested first below, so it wins if a finger matches both sticks.
      bool onMove = InsideMoveStick(t.position) || id == thumbTouchFingerId;
      bool inFire = InsideFireStick(t.position);
      if (t.phase == TouchPhase::Stationary) {
        if (onMove) {
          MoveStick(t.position, id);
        } else if (inFire) {
          player->Fire(deltaTime);
          shootingTouchFingerId = id;
          lastShootTouch = t.position;
          fired = true;
        }
      } else if (t.phase == TouchPhase::Moved) {
        if (onMove) {
          MoveStick(t.position, id);
        } else {
          // A drag of 10 units gives a turn of 2. A finger dragged from the fire stick turns the
          // view and shoots at the same time.
          cameraRotation = t.deltaPosition * 0.2f;
          if (inFire || id == shootingTouchFingerId) {
            player->Fire(deltaTime);
            if (inFire) lastShootTouch = t.position;
            fired = true;
          }
        }
      } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
        if (id == thumbTouchFingerId) thumbTouchFingerId = -1;
        if (id == shootingTouchFingerId) shootingTouchFingerId = -1;
      }
    }
    // Decided after both touches, so lifting one finger does not stop the fire the other is
    // holding.
    if (!fired) player->StopFire();
    KeysOnIdleStick();
    MouseTurn(0.2f, 0.2f);
    x = touchX = std::clamp(touchX, -1.0f, 1.0f);
    y = touchY = std::clamp(touchY, -1.0f, 1.0f);
  } else {
    if (engine::Input::GetButton("Fire1")) player->Fire(deltaTime);
    else player->StopFire();
    x = engine::Input::GetAxis("Horizontal");
    y = engine::Input::GetAxis("Vertical");
  }
  moveDirection = engine::Vector3(x, 0, y);
  if (engine::Transform* spawn = player->GetRespawnTransform()) moveDirection = spawn->TransformDirection(moveDirection);
  // Added after the turn by the spawn point, so gravity keeps its world direction.
  moveDirection += engine::Physics::gravity() * deltaTime;
  WeaponKeys(3, true);
  UpdateRunning();
}

}  // namespace Dunmarsh
