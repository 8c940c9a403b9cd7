/*
 * Turns the requested direction and jump into a velocity, moves the capsule by it, and then works
 * out what velocity was really achieved from the distance covered. UpdateFunction is the whole
 * step: input first, then gravity and jumping, then the ride on a platform, then the capsule's own
 * move. The capsule reports its contacts through OnControllerColliderHit, which fills the ground
 * normal and hit platform that the rest of the step reads, so both are cleared just before the
 * move. The velocity, ground state and platform anchors kept at the end are the input of the next
 * step, so the order of these stages matters.
 */
#include "survival/world/CharacterMotor.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObjectCore.h"
#include "services/Service_Zombie.h"

using engine::Time;
using engine::Vector3;

// Full speed downhill and on the flat, falling to nothing for a vertical climb.
CharacterMotor::CharacterMotor() : slopeSpeedMultiplier({{-90, 1}, {0, 1}, {90, 0}}) {}

void CharacterMotor::Awake() {
  controller = GetComponent<engine::CharacterController>();
  // One host bridge on the main camera serves every character; a second one would restart the
  // bridge (time scale, host queries) each time a character appears.
  if (engine::Camera* camera = engine::Camera::main())
    if (!camera->gameObject()->GetComponent<Service_Zombie>()) camera->gameObject()->AddComponent<Service_Zombie>();
}

void CharacterMotor::Update() {
  if (!useFixedUpdate) UpdateFunction();
}

void CharacterMotor::FixedUpdate() {
  if (!useFixedUpdate) return;
  // Must come before UpdateFunction, which overwrites the local point and may replace the platform
  // matrix that the measurement needs. With useFixedUpdate off no platform velocity is measured.
  UpdatePlatform();
  UpdateFunction();
}

void CharacterMotor::Climb(float speed) {
  // The flag outlasts this call: until a caller clears it, ApplyGravityAndJumping leaves the
  // velocity alone, so neither gravity nor jumps act.
  climb = true;
  transform()->SetPosition(transform()->position() + Vector3::up() * (speed * Time::deltaTime()));
}

void CharacterMotor::Reset() {
  inputJump = false;
  inputMoveDirection = Vector3::zero();
}

float CharacterMotor::MaxSpeedInDirection(const Vector3& direction) const {
  if (direction == Vector3::zero()) return 0;
  const float zLimit = direction.z > 0 ? maxForwardSpeed : maxBackwardsSpeed;
  const float a = (zLimit * boostMults) / maxSidewaysSpeed * boostMults;
  // Squeezes the ellipse to a circle, normalises there and stretches back. With boost 1, forward
  // limit 6 and sideways limit 3, a is 2: straight ahead gives 2 * 3 = 6, and the diagonal (1, 0,
  // 1) gives about 1.26 * 3 = 3.8.
  Vector3 t = Vector3(direction.x, 0, direction.z / a).normalized();
  return Vector3(t.x, 0, t.z * a).magnitude() * maxSidewaysSpeed * boostMults;
}

Vector3 CharacterMotor::GetDesiredHorizontalVelocity() const {
  // The input is in world space while the limits depend on the facing. Its length is kept as a
  // factor, so an input of length 1.5 under a limit of 5 asks for 7.5; CharacterSystem passes its
  // preset speeds this way.
  Vector3 local = transform()->InverseTransformDirection(inputMoveDirection);
  float maxSpeed = MaxSpeedInDirection(local);
  if (grounded) {
    // The slope is read from the last step's travel, not from the ground: a normalised velocity
    // with y = 0.5 is a 30 degree climb, a negative y a descent.
    const float slope = engine::Mathf::Asin(movement.velocity.normalized().y) * engine::Mathf::Rad2Deg;
    maxSpeed *= slopeSpeedMultiplier.Evaluate(slope);
  }
  return transform()->TransformDirection(local * maxSpeed);
}

float CharacterMotor::CalculateJumpVerticalSpeed(float targetJumpHeight) const {
  // Launch speed that just reaches the height under a single gravity: 1.6 at gravity 10 gives the
  // square root of 32, about 5.66.
  return engine::Mathf::Sqrt(2 * targetJumpHeight * gravity);
}

bool CharacterMotor::TooSteep() const {
  const float limit = controller ? controller->slopeLimit : 45.0f;
  // A 45 degree limit makes a normal with y of 0.707 or less too steep. A zero normal, meaning no
  // contact, also passes, so callers in this class check grounded first.
  return groundNormal.y <= engine::Mathf::Cos(limit * engine::Mathf::Deg2Rad);
}

bool CharacterMotor::IsSliding() const { return grounded && sliding.enabled && TooSteep(); }

bool CharacterMotor::IsTouchingCeiling() const {
  return engine::HasFlag(movement.collisionFlags, engine::CollisionFlags::Above);
}

// Runs on each step, so a changed MovementIndex reshapes the capsule on the next one. An index
// outside the list leaves the last shape in place.
void CharacterMotor::ApplyCapsulePreset() {
  engine::CharacterController* capsule = controller.get();
  if (!capsule || !capsule->enabled()) return;
  if (MovementIndex < 0 || MovementIndex >= static_cast<int>(MotorPreset.size())) return;
  // The leading :: names the type, which the member vector of the same name hides here.
  const ::MotorPreset& preset = MotorPreset[MovementIndex];
  capsule->height = preset.Height;
  capsule->center = preset.Center;
  capsule->radius = preset.Redius;
}

void CharacterMotor::GroundTestOnly() {
  grounded = false;
  engine::CharacterController* capsule = controller.get();
  if (!capsule) return;
  Vector3 origin = transform()->position() + capsule->center + Vector3::up() * 0.01f;
  // The extra 0.01 cancels the raised origin, so the ray ends stepOffset below the capsule's
  // bottom. Height 2 and step 0.3 give 1.31, ending 0.3 under the feet.
  const float length = capsule->height * 0.5f + capsule->stepOffset + 0.01f;
  engine::RaycastHit hit;
  // layerMask holds a layer number, which the shift turns into a mask (8 becomes 256). A hit
  // within the character's own hierarchy does not count as ground.
  if (engine::Physics::Raycast(origin, Vector3::down(), &hit, length, 1 << layerMask) && hit.collider &&
      hit.collider->transform()->root() != transform()->root())
    grounded = true;
}

Vector3 CharacterMotor::AdjustGroundVelocityToNormal(const Vector3& hVelocity, const Vector3& normal) const {
  // Tilts the velocity into the ground plane without changing its length. (5, 0, 0) on a slope
  // with normal (-0.6, 0.8, 0) becomes (4, 3, 0), so speed is measured along the slope.
  Vector3 sideways = Vector3::Cross(Vector3::up(), hVelocity);
  return Vector3::Cross(sideways, normal).normalized() * hVelocity.magnitude();
}

Vector3 CharacterMotor::ApplyInputVelocityChange(Vector3 velocity) {
  if (!canControl) inputMoveDirection = Vector3::zero();
  Vector3 desired;
  if (grounded && TooSteep()) {
    // The flattened normal points downhill. With the default factors no input slides at 15, a unit
    // input straight downhill gives (1 + 0.4) * 15 = 21 and one uphill gives 9.
    Vector3 n = Vector3(groundNormal.x, 0, groundNormal.z).normalized();
    Vector3 p = Vector3::Project(inputMoveDirection, n);
    desired = (n + p * sliding.speedControl + (inputMoveDirection - p) * sliding.sidewaysControl) * sliding.slidingSpeed;
  } else {
    desired = GetDesiredHorizontalVelocity();
  }
  if (movingPlatform.enabled && movingPlatform.movementTransfer == MovementTransferOnJump::PermaTransfer) {
    desired.x += movement.frameVelocity.x * 10;
    desired.z += movement.frameVelocity.z * 10;
  }
  // In the air the vertical part is removed so that the acceleration limit is spent on horizontal
  // change alone; ApplyGravityAndJumping then takes the vertical speed back from
  // movement.velocity.
  if (grounded)
    desired = AdjustGroundVelocityToNormal(desired, groundNormal);
  else
    velocity.y = 0;
  const float maxChange = GetMaxAcceleration(grounded) * Time::deltaTime();
  Vector3 change = desired - velocity;
  // Limits the change per step: ground acceleration 30 over 0.02 s allows 0.6.
  if (change.sqrMagnitude() > maxChange * maxChange) change = change.normalized() * maxChange;
  // A turn of more than about 26 degrees, a start from rest or a stop also jumps halfway to the
  // target. From rest towards 5 that is 2.5, plus the 0.6 computed beforehand, so 3.1 after one
  // step.
  if (Vector3::Dot(desired.normalized(), velocity.normalized()) < 0.9f) velocity = Vector3::Lerp(velocity, desired, 0.5f);
  if (grounded || canControl) velocity += change;
  // Upward speed is dropped on the ground so that walking uphill does not launch the character;
  // the downward part stays and helps it follow a descent.
  if (grounded) velocity.y = std::min(velocity.y, 0.0f);
  return velocity;
}

Vector3 CharacterMotor::ApplyGravityAndJumping(Vector3 velocity) {
  if (climb) return velocity;
  const float now = Time::time();
  const float dt = Time::deltaTime();
  // -100 means no pending press. Releasing the button clears the press, so a jump asked for in the
  // air needs the button still held on landing.
  if (!inputJump || !canControl) {
    jumping.holdingJumpButton = false;
    jumping.lastButtonDownTime = -100;
  }
  // Stamped only when no press is pending, so holding the button does not renew it. A press made
  // less than 0.2 s before landing still jumps, an older one does not.
  if (inputJump && jumping.lastButtonDownTime < 0 && canControl) jumping.lastButtonDownTime = now;
  if (grounded) {
    velocity.y = std::min(0.0f, velocity.y) - gravity * dt;
  } else {
    // Falling uses double gravity. While the button is held after a jump, one gravity is given
    // back along jumpDir, for 1.6 / 5.66 or about 0.28 s with the defaults.
    velocity.y = movement.velocity.y - gravity * 2 * dt;
    if (jumping.jumping && jumping.holdingJumpButton &&
        now < jumping.lastStartTime + jumping.extraHeight / CalculateJumpVerticalSpeed(jumping.baseHeight))
      velocity += jumping.jumpDir * gravity * dt;
    velocity.y = std::max(velocity.y, -maxFallSpeed);
  }
  if (grounded) {
    if (jumping.enabled && canControl && now - jumping.lastButtonDownTime < 0.2f) {
      // Cleared here so that UpdateFunction skips the downward push in this same step, which would
      // work against the jump.
      grounded = false;
      jumping.jumping = true;
      jumping.lastStartTime = now;
      jumping.lastButtonDownTime = -100;
      jumping.holdingJumpButton = true;
      jumping.jumpDir =
          Vector3::Slerp(Vector3::up(), groundNormal, TooSteep() ? jumping.steepPerpAmount : jumping.perpAmount);
      // The ground normal is zero until a first contact, though grounded starts true; without a
      // fallback a zero direction would give no launch speed.
      if (jumping.jumpDir == Vector3::zero()) jumping.jumpDir = Vector3::up();
      // Drops the gravity just applied and any descent, so the launch speed does not depend on
      // them.
      velocity.y = 0;
      velocity += jumping.jumpDir * CalculateJumpVerticalSpeed(jumping.baseHeight);
      if (movingPlatform.enabled && (movingPlatform.movementTransfer == MovementTransferOnJump::InitTransfer ||
                                     movingPlatform.movementTransfer == MovementTransferOnJump::PermaTransfer)) {
        movement.frameVelocity = movingPlatform.platformVelocity;
        velocity += movingPlatform.platformVelocity;
      }
      gameObject()->SendMessage("OnJump", engine::SendMessageOptions::DontRequireReceiver);
    } else {
      jumping.holdingJumpButton = false;
    }
  }
  return velocity;
}

bool CharacterMotor::MoveWithPlatform() const {
  // Only PermaLocked keeps carrying the character while it is in the air.
  return movingPlatform.enabled && (grounded || movingPlatform.movementTransfer == MovementTransferOnJump::PermaLocked) &&
         movingPlatform.activePlatform;
}

void CharacterMotor::UpdatePlatform() {
  CharacterMotorMovingPlatform& p = movingPlatform;
  if (!p.enabled) return;
  if (engine::Transform* platform = p.activePlatform.get()) {
    if (!p.newPlatform) {
      const Vector3 before = p.lastMatrix.MultiplyPoint3x4(p.activeLocalPoint);
      const float dt = Time::deltaTime();
      // Compares where the standing point was under the last matrix with where it is now: 0.1 m in
      // 0.02 s is 5 m/s. A newly touched platform is skipped once, as its earlier motion was not
      // tracked.
      if (dt > 0) p.platformVelocity = (platform->TransformPoint(p.activeLocalPoint) - before) / dt;
    }
    p.lastMatrix = platform->localToWorldMatrix();
    p.newPlatform = false;
  } else {
    p.platformVelocity = Vector3::zero();
  }
}

void CharacterMotor::UpdateFunction() {
  if (!isActiveAndEnabled()) return;
  // Comes before the gate so that copies moved by another machine get the right capsule shape as
  // well.
  ApplyCapsulePreset();
  if (!isEnabled) {
    GroundTestOnly();
    return;
  }
  engine::CharacterController* capsule = controller.get();
  // A switched-off capsule (a fallen character's) is not moved.
  if (!capsule || !capsule->enabled()) return;
  const float dt = Time::deltaTime();
  // The achieved velocity below is a distance divided by dt.
  if (dt <= 0) return;

  Vector3 velocity = movement.velocity;
  velocity = ApplyInputVelocityChange(velocity);
  velocity = ApplyGravityAndJumping(velocity);

  CharacterMotorMovingPlatform& p = movingPlatform;
  if (MoveWithPlatform()) {
    engine::Transform* platform = p.activePlatform.get();
    // How far the platform has carried the standing point since the anchors were stored at the end
    // of the last step. Only yaw is taken from its rotation, which keeps the character upright.
    Vector3 moveDistance = platform->TransformPoint(p.activeLocalPoint) - p.activeGlobalPoint;
    if (moveDistance != Vector3::zero()) capsule->Move(moveDistance);
    const float yaw = (platform->rotation() * p.activeLocalRotation).eulerAngles().y - p.activeGlobalRotation.eulerAngles().y;
    if (yaw != 0) transform()->Rotate(Vector3(0, yaw, 0), engine::Space::World);
  }

  // Read after the platform ride, so that the ride is not counted as the character's own velocity.
  const Vector3 lastPosition = transform()->position();
  Vector3 offset = velocity * dt;
  // Presses a grounded character down by at least the step height, so that it keeps contact over
  // stairs and descents. If no ground is met, the same amount is given back below.
  const float push = std::max(capsule->stepOffset, Vector3(offset.x, 0, offset.z).magnitude());
  if (grounded) offset -= Vector3::up() * push;
  if (climb && Vector3::Dot(transform()->forward(), velocity.normalized()) < 0 && !ongroundtest) {
    offset.x = 0;
    offset.z = 0;
  }
  p.hitPlatform = nullptr;
  groundNormal = Vector3::zero();
  movement.collisionFlags = capsule->Move(offset);
  movement.lastHitPoint = movement.hitPoint;
  lastGroundNormal = groundNormal;

  // A step without contact keeps the old platform active, which PermaLocked relies on in the air.
  if (p.enabled && p.activePlatform.get() != p.hitPlatform.get() && p.hitPlatform) {
    p.activePlatform = p.hitPlatform;
    p.lastMatrix = p.hitPlatform->localToWorldMatrix();
    p.newPlatform = true;
  }
  if (engine::Transform* platform = p.activePlatform.get()) {
    // Stored after the move, in world and platform space, as the starting point for the next
    // step's ride.
    p.activeGlobalPoint = transform()->position();
    p.activeLocalPoint = platform->InverseTransformPoint(p.activeGlobalPoint);
    p.activeGlobalRotation = transform()->rotation();
    p.activeLocalRotation = engine::Quaternion::Inverse(platform->rotation()) * p.activeGlobalRotation;
  }

  const Vector3 oldH(velocity.x, 0, velocity.z);
  movement.velocity = (transform()->position() - lastPosition) / dt;
  const Vector3 newH(movement.velocity.x, 0, movement.velocity.z);
  if (oldH == Vector3::zero()) {
    movement.velocity = Vector3(0, movement.velocity.y, 0);
  } else {
    // Keeps only the achieved part along the intended direction, so sliding along a wall adds no
    // sideways speed. Wanting (4, 0, 0) and getting (1, 0, 2) gives 4 / 16 = 0.25, hence (1, 0,
    // 0).
    const float projected = Vector3::Dot(newH, oldH) / oldH.sqrMagnitude();
    movement.velocity = oldH * engine::Mathf::Clamp01(projected) + Vector3::up() * movement.velocity.y;
  }
  // Moving lower than intended has two causes. In a descent it is typically the ground push, so
  // the intended speed is restored; otherwise the rise was blocked, and the held-button boost
  // ends.
  if (movement.velocity.y < velocity.y - 0.001f) {
    if (movement.velocity.y < 0)
      movement.velocity.y = velocity.y;
    else
      jumping.holdingJumpButton = false;
  }

  if (grounded && !IsGroundedTest()) {
    grounded = false;
    if (p.enabled && (p.movementTransfer == MovementTransferOnJump::InitTransfer ||
                      p.movementTransfer == MovementTransferOnJump::PermaTransfer)) {
      movement.frameVelocity = p.platformVelocity;
      // On leaving the ground the platform's speed becomes the character's own; landing subtracts
      // it again, so that velocity on a platform is relative to it.
      movement.velocity += p.platformVelocity;
    }
    gameObject()->SendMessage("OnFall", engine::SendMessageOptions::DontRequireReceiver);
    transform()->SetPosition(transform()->position() + Vector3::up() * push);
  } else if (!grounded && IsGroundedTest()) {
    grounded = true;
    jumping.jumping = false;
    if (p.enabled && (p.movementTransfer == MovementTransferOnJump::InitTransfer ||
                      p.movementTransfer == MovementTransferOnJump::PermaTransfer)) {
      movement.velocity -= p.platformVelocity;
      movement.frameVelocity = Vector3::zero();
    }
    gameObject()->SendMessage("OnLand", engine::SendMessageOptions::DontRequireReceiver);
  }
  if (!p.activePlatform) p.platformVelocity = Vector3::zero();
}

void CharacterMotor::OnControllerColliderHit(const engine::ControllerColliderHit& hit) {
  // Among the contacts of one move the most upright normal wins. Only downward movement counts, so
  // brushing the ground while taking off does not register as landing.
  if (hit.normal.y > 0 && hit.normal.y > groundNormal.y && hit.moveDirection.y < 0) {
    // A contact within about 3 cm of the last step's keeps the previous normal, which steadies it
    // while standing on an edge.
    if ((hit.point - movement.lastHitPoint).sqrMagnitude() > 0.001f || lastGroundNormal == Vector3::zero())
      groundNormal = hit.normal;
    else
      groundNormal = lastGroundNormal;
    movingPlatform.hitPlatform = hit.transform;
    movement.hitPoint = hit.point;
    movement.frameVelocity = Vector3::zero();
  }
}
