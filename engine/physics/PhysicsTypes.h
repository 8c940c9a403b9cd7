#pragma once
// Plain records and enumerations of the 3D physics: force modes, flags, hits, contacts and
// the small settings structs of joints, wheels and materials.
#include <cstdint>
#include <vector>

#include "engine/core/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;
class GameObject;
class CharacterController;

// How AddForce and AddTorque read their vector: a force over the step (Force), a force that
// ignores mass (Acceleration), a momentum change now (Impulse), a velocity change now
// (VelocityChange).
enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

// Where a character controller touched something during its last Move.
enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) { return (flags & flag) != CollisionFlags::None; }

// Axes a rigid body may not move along or turn about, in world space.
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
  return static_cast<RigidbodyConstraints>(~static_cast<int>(a) & 126);
}
constexpr bool HasFlag(RigidbodyConstraints flags, RigidbodyConstraints flag) {
  return (flags & flag) != RigidbodyConstraints::None;
}

// Whether a query reports trigger colliders; UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// How two colliders' friction or bounciness are combined. When the two differ, the later
// in this list wins.
enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

// Surface properties of a collider, held by value.
struct PhysicMaterial {
  float dynamicFriction = 0.6f;
  float staticFriction = 0.6f;
  float bounciness = 0;
  PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
  PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
};

// One hit of a query. The pointers are valid within the frame of the query.
struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;   // the collider's attached body, if any
  Transform* transform = nullptr;   // the body's transform, else the collider's
  GameObject* gameObject() const;   // the collider's object
};

struct ContactPoint {
  Vector3 point;
  Vector3 normal;            // points from the other collider towards this one
  float separation = 0;      // negative while penetrating
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// What a collision handler receives; every field describes the other party except
// contacts, which name both colliders.
struct Collision {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  Transform* transform = nullptr;   // the other's body transform, else its collider's
  GameObject* gameObject = nullptr; // the other collider's object
  std::vector<ContactPoint> contacts;
  Vector3 relativeVelocity;         // this body's velocity minus the other's, before the step
  Vector3 impulse;                  // total impulse the solver applied at the contacts
  int contactCount() const { return static_cast<int>(contacts.size()); }
};

// A touch of a character controller during Move, reported to its own object.
struct ControllerColliderHit {
  CharacterController* controller = nullptr;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  Vector3 point;
  Vector3 normal;
  Vector3 moveDirection;  // unit direction of the motion that hit
  float moveLength = 0;   // how far the controller went along it before the hit
};

struct WheelHit {
  Vector3 point;
  Vector3 normal;
  Vector3 forwardDir;
  Vector3 sidewaysDir;
  float force = 0;         // suspension force along the normal
  // Slips are speeds in metres a second. Forward: the tyre's surface speed (spin x radius)
  // minus the ground's speed along forwardDir; positive while the wheel spins up, negative
  // while it locks under braking, 0 while it rolls. Sideways: the contact's speed along
  // sidewaysDir (the wheel's right); a car sliding sideways at 10 m/s shows 10.
  float forwardSlip = 0;
  float sidewaysSlip = 0;
  Collider* collider = nullptr;
};

// Tyre grip by slip (a slip speed in m/s, see WheelHit): the grip coefficient (times the load
// and stiffness) is extremumValue up to extremumSlip, falls linearly to asymptoteValue at
// asymptoteSlip and stays there, so a sliding tyre grips less than a rolling one.
struct WheelFrictionCurve {
  float extremumSlip = 0.4f;
  float extremumValue = 1;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.5f;
  float stiffness = 1;
};

// A spring towards targetPosition (0 fully extended .. 1 fully compressed for a wheel).
struct JointSpring {
  float spring = 0;
  float damper = 0;
  float targetPosition = 0;
};

// Angles in degrees.
struct JointLimits {
  float min = 0;
  float max = 0;
  float bounciness = 0;
};

// targetVelocity in degrees per second, force as the most torque it may use.
struct JointMotor {
  float targetVelocity = 0;
  float force = 0;
  bool freeSpin = false;
};

struct SoftJointLimit {
  float limit = 0;  // degrees
  float bounciness = 0;
};

}  // namespace engine
