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
}
