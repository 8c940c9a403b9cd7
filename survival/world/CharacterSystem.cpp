#include "survival/world/CharacterSystem.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Mathf.h"
#include "engine/prefs/Prefs.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/GameManager.h"
#include "survival/world/CharacterInventory.h"
#include "engine/net/NetworkTransform.h"
#include "survival/world/CharacterMotor.h"
#include "survival/world/CharacterDriver.h"
#include "survival/world/FPSController.h"
#include "survival/world/FPSInputController.h"
#include "survival/world/FPSRayActive.h"

using engine::Quaternion;
using engine::Time;
using engine::Vector3;

void CharacterSystem::SetupAwake() {
  engine::Prefs::SetInt("INVULNERAVEL", 1);
  PlaceAt(transform()->position());
  Motor = GetComponent<CharacterMotor>();
  controller = GetComponent<engine::CharacterController>();
  Audiosource = GetComponent<engine::AudioSource>();
  animator = GetComponent<engine::Animator>();
  rayActive = GetComponent<FPSRayActive>();
  inventory = GetComponent<CharacterInventory>();
  spdMovAtkMult = 1;
  // The skin shop's bonus is one byte when used; a stored negative bonus adds nothing.
  Dano = engine::Prefs::HasKey("Damage") ? std::clamp(engine::Prefs::GetInt("Damage", 0), 0, 255) : 0;
}

void CharacterSystem::SwitchControls(bool enable) {
  if (auto* input = GetComponent<FPSInputController>()) input->SetEnabled(enable);
  if (auto* fps = GetComponent<FPSController>()) fps->SetEnabled(enable);
  if (CharacterMotor* motor = Motor.get()) {
    motor->SetEnabled(enable);
    motor->Reset();
  }
  if (engine::CharacterController* capsule = controller.get()) capsule->SetEnabled(enable);
  if (auto* sync = GetComponent<engine::NetworkTransform>()) sync->SetEnabled(enable);
  if (!enable)
    if (auto* driver = GetComponent<CharacterDriver>()) driver->NoVehicle();
}

void CharacterSystem::PlaceAt(const Vector3& position) {
  transform()->SetPosition(position);
  positionSync = position;
  rotationYSync = transform()->eulerAngles().y;
  positionSyncTmp = positionSync;
  rotationYSyncTmp = rotationYSync;
  positionLate = positionSync;
  positionLastTrip = positionSync;
}

void CharacterSystem::FrameStep() {
  CharacterFrame();
  ClampHP();
}

void CharacterSystem::CharacterFrame() {
  currentSendingRate = SendRate;
  GameManager* manager = Bastio::gameManager.get();
  // The user id alone would also claim the copies another client of this device holds.
  IsMine = manager && manager->UserID == UserID.get() && NetID != -1 && (isLocalPlayer() || hasAuthority());
  if (!isSeeAround && NetID == -1) currentSendingRate = FarSendRate;
  CharacterMotor* motor = Motor.get();
  if (motor) {
    motor->MovementIndex = MovementIndex;
    motor->isEnabled = IsMine || isServerControl;
  }
  if (SynTransfrom) Synchronise();

  const float dt = Time::deltaTime();
  if (motor && motor->enabled() && motor->isEnabled) {
    MoveVelocity = motor->movement.velocity;
  } else if (dt > 0) {
    Vector3 v = (transform()->position() - previousPosition) / dt;
    previousPosition = transform()->position();
    MoveVelocity = Vector3::Lerp(MoveVelocity, v, dt * 30);
  }
  if (transform()->parent()) {
    MoveVelocity = Vector3::zero();
    PlayMoveAnimation(0);
  } else if (!motor || motor->grounded) {
    PlayMoveAnimation(MoveVelocity.magnitude());
  }
}

void CharacterSystem::Synchronise() {
  const float now = Time::time();
  if (rotationYSync != rotationYSyncTmp || positionSync.get() != positionSyncTmp) {
    positionLate = positionLastTrip;
    latencyTime = now - timeLastTrip;
    timeLastTrip = now;
    positionLastTrip = positionSync;
    positionInterpolate = transform()->position();
    rotationInterpolate = transform()->rotation();
    positionSyncTmp = positionSync;
    rotationYSyncTmp = rotationYSync;
  }
  const bool mine = IsMine;
  if (now > timeTmpsending + 1 / currentSendingRate) {
    if (IsAlive && mine)
      engine::CmdSend(this, "CmdUpdateTransform", transform()->position(), transform()->eulerAngles().y);
    else if (IsAlive && isServer() && NetID == -1)
      engine::CmdSend(this, "CmdUpdateTransform", transform()->position(), transform()->eulerAngles().y);
    timeTmpsending = now;
  }
  if ((!mine && NetID != -1) || (!isServer() && NetID == -1)) {
    // Two updates in one frame leave no time between them: go straight to the latest.
    const float t = latencyTime > 0 ? engine::Mathf::Clamp01((now - timeLastTrip) / latencyTime) : 1.0f;
    if (!transform()->parent()) {
      positionInterpolate = Vector3::Lerp(positionLate, positionSync, t);
      transform()->SetPosition(Vector3::Lerp(transform()->position(), positionInterpolate, 0.6f));
    }
    Vector3 euler = transform()->eulerAngles();
    Quaternion target = Quaternion::Euler(euler.x, rotationYSync, 0);
    rotationInterpolate = Quaternion::Lerp(transform()->rotation(), target, t);
    transform()->SetRotation(Quaternion::Lerp(transform()->rotation(), rotationInterpolate, 0.6f));
  }
}

float CharacterSystem::GetCurrentMoveSpeed() {
  if (MovementIndex >= MovementPreset.size()) MovementIndex = 0;
  if (MovementIndex < MovementPreset.size()) {
    BodyStatePreset& preset = MovementPreset[MovementIndex];
    // The skin shop's speed; until it has been chosen the preset keeps its own.
    if (MovementIndex == 0 && CompareTag("Player") && engine::Prefs::HasKey("Velocidade")) {
      preset.MoveSpeed = engine::Prefs::GetFloat("Velocidade", preset.MoveSpeed);
      preset.MoveSpeedMax = preset.MoveSpeed + 0.5f;
    }
    CurrentMoveSpeed = Sprint ? preset.MoveSpeedMax : preset.MoveSpeed;
    CurrentMoveSpeedMax = preset.MoveSpeedMax;
  }
  return CurrentMoveSpeed;
}

void CharacterSystem::MoveTo(const Vector3& dir) { Move(dir * GetCurrentMoveSpeed() * spdMovAtkMult); }

void CharacterSystem::Move(const Vector3& directionVector) {
  if (CharacterMotor* motor = Motor.get(); motor && motor->isActiveAndEnabled())
    motor->inputMoveDirection = directionVector;
}

void CharacterSystem::MoveToPosition(const Vector3& position) {
  const float speed = GetCurrentMoveSpeed();
  Vector3 d = Vector3::ClampMagnitude(position - transform()->position(), 1);
  d.y = 0;
  const float length = d.magnitude();
  Move(d.normalized() * speed * length * spdMovAtkMult);
  if (length > 0)
    transform()->SetRotation(
        Quaternion::Slerp(transform()->rotation(), Quaternion::LookRotation(d), Time::deltaTime() * length));
}

void CharacterSystem::Sit() {
  if (Motor && Motor->grounded) Sit(static_cast<uint8_t>(MovementIndex + 1));
}

void CharacterSystem::Sit(uint8_t state) { engine::CmdSend(this, "CmdChangeState", state); }

void CharacterSystem::CmdChangeState(uint8_t state) {
  MovementIndex = state;
  if (MovementIndex >= MovementPreset.size()) MovementIndex = 0;
}

void CharacterSystem::CmdUpdateTransform(Vector3 position, float rotationY) {
  positionSync = position;
  rotationYSync = rotationY;
}

void CharacterSystem::CmdOnSpawned(Vector3 position) {
  PlaceAt(position);
  engine::RpcSend(this, "RpcOnSpawned", position);
}

void CharacterSystem::RpcOnSpawned(Vector3 position) { PlaceAt(position); }
