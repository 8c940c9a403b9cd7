/*
 * Turns input commands into character movement, view rotation and item use. Commands such as Aim,
 * Kick and Zoom mostly store values, which Update then blends into the body's yaw, the rig's pitch
 * and the camera's field of view. Movement goes to the character, jumping and climbing to the
 * motor, and driving to the driver. Triggers and reloading act on the item that the inventory
 * currently has equipped.
 */
#include "survival/world/FPSController.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Mathf.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObjectCore.h"
#include "survival/manage/MouseLock.h"
#include "survival/world/CharacterDriver.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/CharacterMotor.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/FPSCamera.h"
#include "survival/world/FPSItemEquipment.h"
#include "survival/world/PlayerView.h"

using engine::Vector3;

// The starting rotation is the base for each later yaw and pitch, and the camera's starting field
// of view becomes the unzoomed one. Without a rig camera fovTemp keeps its default.
void FPSController::Start() {
  character = GetComponent<CharacterSystem>();
  motor = GetComponent<CharacterMotor>();
  Driver = GetComponent<CharacterDriver>();
  PlayerView = GetComponent<::PlayerView>();
  originalRotation = transform()->localRotation();
  if (FPSCamera* rig = Rig())
    if (rig->MainCamera) fovTemp = rig->MainCamera->fieldOfView;
}

FPSCamera* FPSController::Rig() const {
  ::PlayerView* view = PlayerView.get();
  return view ? view->FPSCamera.get() : nullptr;
}

void FPSController::Update() {
  // With a free cursor and no mobile controls the whole update stops, so zoom easing and recoil
  // decay pause as well.
  if (!engine::TouchInput::cursorLocked() && !MouseLock::IsMobileControl) return;
  CharacterSystem* c = character.get();
  if (!c || !c->IsMine) return;
  const float dt = engine::Time::deltaTime();
  FPSCamera* rig = Rig();

  if (!zooming) {
    sensitivityXMult = sensitivityYMult = 1;
    fovTarget = fovTemp;
  } else {
    // Looking slows in proportion to the zoom: a target of 20 against a normal 40 halves the
    // sensitivity. The zero check avoids a division by zero.
    sensitivityXMult = sensitivityYMult = fovTemp != 0 ? fovTarget / fovTemp : 1;
  }
  if (rig) {
    // Half the remaining gap is closed per frame: from 40 to 20 it goes 30, 25, 22.5.
    if (engine::Camera* cam = rig->MainCamera.get()) cam->fieldOfView = engine::Mathf::Lerp(cam->fieldOfView, fovTarget, 0.5f);
    rig->aimOffset = aimPosition;
    rig->zooming = zooming;
  }
  if (CharacterMotor* m = motor.get()) m->boostMults += (1 - m->boostMults) * dt;
  // Recoil loses a twentieth per frame, so 10 becomes 9.5. It is added only to the final rotation,
  // not to the look targets, so the view returns by itself.
  kickPower.x += (0 - kickPower.x) / 20;
  kickPower.y += (0 - kickPower.y) / 20;

  rotationXtemp += mouseDirection.x * sensitivityX * sensitivityXMult;
  rotationYtemp += mouseDirection.y * sensitivityY * sensitivityYMult;
  rotationX = engine::Mathf::Lerp(rotationX, rotationXtemp, DampingSpeed * dt);
  rotationY = engine::Mathf::Lerp(rotationY, rotationYtemp, DampingSpeed * dt);
  // Value and target are reset together; resetting only one would make the damping swing the view
  // through a full turn.
  if (rotationX >= 360 || rotationX <= -360) rotationX = rotationXtemp = 0;

  if (c->MovementIndex < c->MovementPreset.size()) {
    minimumY = c->MovementPreset[c->MovementIndex].FPSCameraMinY;
    maximumY = c->MovementPreset[c->MovementIndex].FPSCameraMaxY;
  }
  rotationX = ClampAngle(rotationX, minimumX, maximumX);
  rotationY = ClampAngle(rotationY, minimumY, maximumY);
  // The target is clamped too. Otherwise input beyond the limit would pile up and have to be
  // undone before the view moved back.
  rotationYtemp = ClampAngle(rotationYtemp, minimumY, maximumY);

  const engine::Quaternion yaw = engine::Quaternion::AngleAxis(rotationX + kickPower.x, Vector3::up());
  const engine::Quaternion pitch = engine::Quaternion::AngleAxis(rotationY + kickPower.y, Vector3::left());
  if (rig) {
    // Pitch goes to the rig and yaw to the body, which keeps the body upright. Without a rig the
    // body takes both.
    rig->transform()->SetLocalRotation(originalRotation * pitch);
    transform()->SetLocalRotation(originalRotation * yaw);
  } else {
    transform()->SetLocalRotation(originalRotation * yaw * pitch);
  }
}

// While a vehicle is occupied the character gets neither the move nor the jump input; the stick's
// x and z become the two driving axes.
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
    // Length is capped at 1 and squared for finer control of small inputs: 0.5 moves at 0.25,
    // while a diagonal (1, 0, 1) of length 1.41 moves at 1.
    const float l = std::min(1.0f, length);
    direction = direction / length * (l * l);
  }
  // Turned by the rig's yaw only.
  FPSCamera* rig = Rig();
  const float yaw = (rig ? rig->transform() : transform())->eulerAngles().y;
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

// Takes effect at once and then fades back towards 1 in Update.
void FPSController::Boost(float mult) {
  if (motor) motor->boostMults = mult;
}

void FPSController::Climb(float speed) {
  if (motor) motor->Climb(speed);
}

// A toggle: the second call ends the zoom whatever value it passes, as Update then restores the
// normal field of view.
void FPSController::Zoom(float zoom) {
  fovTarget = zoom;
  zooming = !zooming;
}

void FPSController::Zoom(float zoom, const Vector3& offset) {
  fovTarget = zoom;
  aimPosition = offset;
  zooming = !zooming;
  // The aim offset must be cleared on leaving, or the hands would stay in the aiming position.
  if (!zooming) aimPosition = Vector3::zero();
}

// True shows and false hides, by switching the rig's main camera itself.
void FPSController::HideGun(bool visible) {
  if (FPSCamera* rig = Rig())
    if (rig->MainCamera) rig->MainCamera->SetEnabled(visible);
}

void FPSController::SwithView() {
  if (::PlayerView* view = PlayerView.get()) view->SwithView();
}

void FPSController::SwithSideView() {
  if (FPSCamera* rig = Rig()) rig->ThirdViewInvert = -rig->ThirdViewInvert;
}
FPSItemEquipment* FPSController::FPSItem() const {
  CharacterSystem* c = character.get();
  CharacterInventory* items = c ? c->inventory.get() : nullptr;
  return items ? items->FPSEquipment.get() : nullptr;
}

// Expects a call every frame with the button's state: a held button repeats Trigger, a released
// one repeats OnTriggerRelease.
void FPSController::Trigger1(bool fire) {
  FPSItemEquipment* held = FPSItem();
  // The bare hands belong to no inventory slot. Asked before the use: using up the last of an
  // item puts the bare hands in, and that press must not strike as well.
  const bool bare = !held || !held->CollectorSlot;
  if (held) fire ? held->Trigger() : held->OnTriggerRelease();
  if (bare && fire && !bareFire_) Strike();
  // Recorded with an item in the hands too, so a button still held when the item runs out does not
  // start a blow on the next frame.
  bareFire_ = fire;
}

void FPSController::Strike() {
  CharacterSystem* c = character.get();
  if (!c || !c->IsAlive) return;
  c->DoDamage();
  c->AttackAnimation();
}

void FPSController::Trigger2(bool fire) {
  if (FPSItemEquipment* held = FPSItem()) fire ? held->Trigger2() : held->OnTrigger2Release();
}

void FPSController::Reload() {
  if (FPSItemEquipment* held = FPSItem()) held->Reload();
}
// On false the two outputs are left unchanged.
bool FPSController::AimRay(Vector3& origin, Vector3& direction) const {
  FPSCamera* rig = Rig();
  engine::Transform* pointer = rig && rig->RayPointer ? rig->RayPointer.get() : nullptr;
  if (!pointer) return false;
  origin = pointer->position();
  direction = pointer->forward();
  return true;
}

void FPSController::Interactive() {
  CharacterSystem* c = character.get();
  Vector3 origin, direction;
  if (!c || !c->inventory || !AimRay(origin, direction)) return;
  c->Interactive(origin, direction);
}

// Each collider within 3 units along the aim gets the message, not just the nearest.
void FPSController::Checking() {
  Vector3 origin, direction;
  if (!AimRay(origin, direction)) return;
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(origin, direction, 3))
    if (hit.collider) hit.collider->gameObject()->SendMessage("GetInfo", {}, engine::SendMessageOptions::DontRequireReceiver);
}

// Undoes one full turn at most, then clamps: 370 becomes 10, while exactly 360 stays 360.
float FPSController::ClampAngle(float angle, float min, float max) {
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return std::clamp(angle, min, max);
}
