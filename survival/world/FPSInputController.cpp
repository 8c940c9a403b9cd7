/*
 * Reads keyboard and mouse each frame and passes them to the FPSController on the same object, for
 * the local player's character only. Movement, sprint and the other keys work whether or not the
 * cursor is locked, while looking and firing need the lock. Start takes that lock.
 */
#include "survival/world/FPSInputController.h"

#include "engine/input/TouchInput.h"
#include "survival/manage/MouseLock.h"
#include "survival/world/CharacterDriver.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/FPSController.h"
#include "survival/world/PlayerView.h"

void FPSInputController::Start() {
  fpsControl = GetComponent<FPSController>();
  MouseLock::SetMouseLocked(true);
}

void FPSInputController::Update() {
  FPSController* control = fpsControl.get();
  CharacterSystem* character = GetComponent<CharacterSystem>();
  if (!control || !character || !character->IsMine) return;
  using engine::KeyCode;
  using engine::TouchInput;
  const engine::Vector3 direction(TouchInput::GetAxis("Horizontal"), 0, TouchInput::GetAxis("Vertical"));
  control->MoveCommand(direction, TouchInput::GetButton("Jump"));
  if (TouchInput::GetKeyDown(KeyCode::C)) character->Sit();
  // F leaves a vehicle, or else interacts: both at once would seat the leaver again at once.
  const bool f = TouchInput::GetKeyDown(KeyCode::F);
  CharacterDriver* driver = control->Driver.get();
  // Remembered before OutVehicle runs, so the later interact test still sees the state at the key
  // press.
  const bool driving = driver && driver->CurrentVehicle;
  if (f && driving) control->OutVehicle();
  // Written every frame, so letting go of the key ends the sprint.
  character->Sprint = TouchInput::GetKey(KeyCode::LeftShift);
  if (TouchInput::cursorLocked()) {
    control->Aim(engine::Vector2(TouchInput::GetAxis("Mouse X"), TouchInput::GetAxis("Mouse Y")));
    control->Trigger1(TouchInput::GetButton("Fire1"));
    // Only the press counts here, so holding the button does not repeat the secondary action as
    // Fire1 does.
    control->Trigger2(TouchInput::GetButtonDown("Fire2"));
  }
  if (f && !driving) control->Interactive();
  if (PlayerView* view = control->PlayerView.get()) {
    if (TouchInput::GetKeyDown(KeyCode::V)) view->SwithView();
    if (TouchInput::GetKeyDown(KeyCode::B)) view->SwithViewSide();
  }
  if (TouchInput::GetKeyDown(KeyCode::R)) control->Reload();
  control->Checking();
}
