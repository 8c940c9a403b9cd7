#pragma once
// The first-person controller of the local survival player: moves the character through its
// movement, turns the body and the camera with damping, zoom and recoil, fires and reloads the
// item in the hands, interacts and shows item information by short rays.
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class CharacterDriver;
class CharacterMotor;
class CharacterSystem;
class FPSCamera;
class FPSItemEquipment;
class PlayerView;

class FPSController : public engine::Behaviour {
 public:
  // Found when the component starts.
  engine::Ref<CharacterSystem> character;
  engine::Ref<CharacterMotor> motor;
  engine::Ref<CharacterDriver> Driver;
  engine::Ref<::PlayerView> PlayerView;

  engine::Vector3 inputDirection;  // the last move input
  engine::Vector2 mouseDirection;  // the look input of this frame
  float sensitivityXMult = 1;
  float sensitivityYMult = 1;
  float sensitivityX = 15;
  float sensitivityY = 15;
  float DampingSpeed = 300;
  float minimumX = -360;
  float maximumX = 360;
  float minimumY = -60;  // replaced every frame from the movement preset
  float maximumY = 60;
  float delayMouse = 0.5f;
  float rotationX = 0;  // damped yaw and pitch
  float rotationY = 0;
  float rotationXtemp = 0;  // their targets
  float rotationYtemp = 0;
  engine::Quaternion originalRotation;
  engine::Vector2 kickPower;  // recoil on yaw (x) and pitch (y); decays every frame
  float fovTemp = 40;
  float fovTarget = 0;
  engine::Vector3 aimPosition;
  bool zooming = false;
  float climbDirection = 0;

  // In a vehicle: drives it; otherwise moves and sets the jump input.
  void MoveCommand(const engine::Vector3& direction, bool jump);
  // Moves along the input turned by the camera rig's yaw.
  void Move(const engine::Vector3& directionVector);
  void Drive(const engine::Vector2& axis, bool jump);
  void OutVehicle();
  void Jump(bool jump);
  void Sprint(bool sprint);
  void Sit();
  void Boost(float mult);
  void Climb(float speed);
  void Aim(const engine::Vector2& direction) { mouseDirection = direction; }
  void Kick(const engine::Vector2& power) { kickPower = power; }
  void Stun(float val) { kickPower.y = val; }
  void Zoom(float zoom);
  void Zoom(float zoom, const engine::Vector3& offset);
  void HideGun(bool visible);
  void SwithView();
  void SwithSideView();
  FPSItemEquipment* FPSItem() const;
  // With nothing in the hands the primary trigger is a bare-handed blow, one per press.
  void Trigger1(bool fire);
  void Trigger2(bool fire);
  // The character's own attack and its animation.
  void Strike();
  void Reload();
  void Interactive();
  void Checking();
  static float ClampAngle(float angle, float min, float max);
  // The view's camera rig, or null.
  FPSCamera* Rig() const;
  // The rig's aiming point and direction; false without one.
  bool AimRay(engine::Vector3& origin, engine::Vector3& direction) const;

  void Start() override;
  void Update() override;

 private:
  bool bareFire_ = false;  // the trigger was held last frame: a blow needs a fresh press
};
