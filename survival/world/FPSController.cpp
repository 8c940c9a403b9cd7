#include "survival/world/FPSController.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "survival/world/CharacterDriver.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/CharacterMotor.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/FPSItemEquipment.h"

using engine::Vector3;

void FPSController::Start() {
  character = GetComponent<CharacterSystem>();
  motor = GetComponent<CharacterMotor>();
  Driver = GetComponent<CharacterDriver>();
  originalRotation = transform()->localRotation();
}

void FPSController::Update() {}

void FPSController::MoveCommand(const Vector3& direction, bool jump) {
  if (Driver && Driver->CurrentVehicle) {
    Drive(engine::Vector2(direction.x, direction.z), jump);
    return;
  }
  Move(direction);
  Jump(jump);
}

void FPSController::Move(const Vector3& directionVector) {
  inputDirection = directionVector;
  Vector3 direction = directionVector;
  const float length = direction.magnitude();
  if (length > 0) {
    const float l = std::min(1.0f, length);
    direction = direction / length * (l * l);
  }
  // Turned by the body's yaw only.
  const float yaw = transform()->eulerAngles().y;
  direction = engine::Quaternion::Euler(0, yaw, 0) * direction;
  if (character) character->MoveTo(direction);
}

void FPSController::Drive(const engine::Vector2& axis, bool jump) {
  if (CharacterDriver* driver = Driver.get()) driver->Drive(axis, jump);
}

void FPSController::OutVehicle() {
  if (CharacterDriver* driver = Driver.get()) driver->OutVehicle();
}

void FPSController::Jump(bool jump) {
  if (motor) motor->inputJump = jump;
}

void FPSController::Sprint(bool sprint) {
  if (character) character->Sprint = sprint;
}

void FPSController::Sit() {
  if (character) character->Sit();
}

void FPSController::Boost(float mult) {
  if (motor) motor->boostMults = mult;
}

void FPSController::Climb(float speed) {
  if (motor) motor->Climb(speed);
}

void FPSController::Zoom(float zoom) {
  fovTarget = zoom;
  zooming = !zooming;
}

void FPSController::Zoom(float zoom, const Vector3& offset) {
  fovTarget = zoom;
  aimPosition = offset;
  zooming = !zooming;
  if (!zooming) aimPosition = Vector3::zero();
}

void FPSController::HideGun(bool) {}
void FPSController::SwithView() {}
void FPSController::SwithSideView() {}
FPSItemEquipment* FPSController::FPSItem() const {
  CharacterSystem* c = character.get();
  CharacterInventory* items = c ? c->inventory.get() : nullptr;
  return items ? items->FPSEquipment.get() : nullptr;
}

void FPSController::Trigger1(bool fire) {
  if (FPSItemEquipment* held = FPSItem()) fire ? held->Trigger() : held->OnTriggerRelease();
}

void FPSController::Trigger2(bool fire) {
  if (FPSItemEquipment* held = FPSItem()) fire ? held->Trigger2() : held->OnTrigger2Release();
}

void FPSController::Reload() {
  if (FPSItemEquipment* held = FPSItem()) held->Reload();
}
void FPSController::Interactive() {}
void FPSController::Checking() {}

float FPSController::ClampAngle(float angle, float min, float max) {
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return std::clamp(angle, min, max);
}
