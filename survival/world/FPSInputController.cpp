#include "survival/world/FPSInputController.h"

#include "engine/input/TouchInput.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/FPSController.h"

void FPSInputController::Start() { fpsControl = GetComponent<FPSController>(); }

void FPSInputController::Update() {
  FPSController* control = fpsControl.get();
  CharacterSystem* character = GetComponent<CharacterSystem>();
  if (!control || !character || !character->IsMine) return;
  const engine::Vector3 direction(engine::TouchInput::GetAxis("Horizontal"), 0, engine::TouchInput::GetAxis("Vertical"));
  control->MoveCommand(direction, engine::TouchInput::GetButton("Jump"));
  character->Sprint = engine::TouchInput::GetKey(engine::KeyCode::LeftShift);
  if (engine::TouchInput::cursorLocked()) {
    control->Aim(engine::Vector2(engine::TouchInput::GetAxis("Mouse X"), engine::TouchInput::GetAxis("Mouse Y")));
    control->Trigger1(engine::TouchInput::GetButton("Fire1"));
    control->Trigger2(engine::TouchInput::GetButtonDown("Fire2"));
  }
  if (engine::TouchInput::GetKeyDown(engine::KeyCode::R)) control->Reload();
}
