#pragma once
// The survival characters' motor, beside the capsule controller: turns the input direction and
// jump request into velocity and moves the capsule. The character gives it its movement index
// and input gate every frame; the capsule takes the shape of the motor preset of that index.
// A motor whose gate is off (a character another machine moves) only tests for ground.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "survival/world/MovementPresets.h"

struct CharacterMotorMovement {
  engine::CollisionFlags collisionFlags = engine::CollisionFlags::None;
  engine::Vector3 velocity;
  engine::Vector3 frameVelocity;
  engine::Vector3 hitPoint;
  engine::Vector3 lastHitPoint = engine::Vector3(std::numeric_limits<float>::infinity(), 0, 0);
};

struct CharacterMotorJumping {
  bool enabled = true;
  float baseHeight = 1.6f;
  float extraHeight = 1.6f;
  float perpAmount = 2.0f;
  float steepPerpAmount = 1.5f;
  bool jumping = false;
  bool holdingJumpButton = false;
  float lastStartTime = 0;
  float lastButtonDownTime = -100;
  engine::Vector3 jumpDir = engine::Vector3::up();
};

enum class MovementTransferOnJump { None, InitTransfer, PermaTransfer, PermaLocked };

struct CharacterMotorMovingPlatform {
  bool enabled = true;
  MovementTransferOnJump movementTransfer = MovementTransferOnJump::PermaTransfer;
  engine::Ref<engine::Transform> hitPlatform;
  engine::Ref<engine::Transform> activePlatform;
  engine::Vector3 activeLocalPoint;
  engine::Vector3 activeGlobalPoint;
  engine::Quaternion activeLocalRotation;
  engine::Quaternion activeGlobalRotation;
  engine::Matrix4x4 lastMatrix;
  engine::Vector3 platformVelocity;
  bool newPlatform = false;
};

struct CharacterMotorSliding {
  bool enabled = true;
  float slidingSpeed = 15;
  float sidewaysControl = 1;
  float speedControl = 0.4f;
};

class CharacterMotor : public engine::Behaviour {
 public:
  CharacterMotor();

  bool canControl = true;  // input may change the velocity
  bool isEnabled = true;   // moves the character on this machine; set by the character
  float boostMults = 1;    // multiplier of every speed limit
  float maxForwardSpeed = 5;
  float maxSidewaysSpeed = 5;
  float maxBackwardsSpeed = 5;
  std::vector<::MotorPreset> MotorPreset{::MotorPreset()};
  int32_t MovementIndex = 0;  // the preset in effect; set by the character
  bool useFixedUpdate = true;
  engine::AnimationCurve slopeSpeedMultiplier;  // over the slope angle in degrees
  float maxGroundAcceleration = 30;
  float maxAirAcceleration = 20;
  float gravity = 10;
  float maxFallSpeed = 20;
  engine::Vector3 inputMoveDirection;
  bool inputJump = false;
  bool climb = false;
  CharacterMotorMovement movement;
  CharacterMotorJumping jumping;
  CharacterMotorMovingPlatform movingPlatform;
  CharacterMotorSliding sliding;
  bool grounded = true;
  engine::Vector3 groundNormal;
  engine::Vector3 lastGroundNormal;
  engine::Ref<engine::CharacterController> controller;
  int32_t layerMask = 8;       // the layer number that counts as ground in the ground test
  bool ongroundtest = false;   // a climbing character moving against its facing still moves

  // Sets the climbing flag and lifts the character by speed x frame time at once.
  void Climb(float speed);
  // Clears the jump input and the move direction.
  void Reset();
  void SetControllable(bool controllable) { canControl = controllable; }
  void SetVelocitys(const engine::Vector3& velocity) { movement.velocity = velocity; }
  // The speed limit along a local direction: an ellipse of the sideways and forward or
  // backward limits, scaled by the boost factor.
  float MaxSpeedInDirection(const engine::Vector3& desiredMovementDirection) const;
  engine::Vector3 GetDesiredHorizontalVelocity() const;
  float GetMaxAcceleration(bool isGrounded) const { return isGrounded ? maxGroundAcceleration : maxAirAcceleration; }
  float CalculateJumpVerticalSpeed(float targetJumpHeight) const;
  bool IsGroundedTest() const { return groundNormal.y > 0.01f; }
  bool TooSteep() const;
  bool IsJumping() const { return jumping.jumping; }
  bool IsSliding() const;
  bool IsTouchingCeiling() const;
  bool IsGrounded() const { return grounded; }
  engine::Vector3 GetDirection() const { return inputMoveDirection; }

  // Takes the capsule and gives the main camera its survival host bridge when it has none.
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override;

 private:
  void UpdateFunction();
  void ApplyCapsulePreset();
  void GroundTestOnly();
  engine::Vector3 ApplyInputVelocityChange(engine::Vector3 velocity);
  engine::Vector3 ApplyGravityAndJumping(engine::Vector3 velocity);
  engine::Vector3 AdjustGroundVelocityToNormal(const engine::Vector3& hVelocity, const engine::Vector3& normal) const;
  bool MoveWithPlatform() const;
  void UpdatePlatform();
};
