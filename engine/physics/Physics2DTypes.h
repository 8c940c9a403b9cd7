#pragma once
// Plain records and enumerations of the 2D physics.
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;
class GameObject;

enum class ForceMode2D { Force, Impulse };

// Dynamic bodies are simulated; kinematic ones move only by velocity, MovePosition or their
// transform and push dynamic ones; static ones never move by themselves.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

enum class RigidbodySleepMode2D { NeverSleep, StartAwake, StartAsleep };

enum class RigidbodyConstraints2D : int {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezeRotation = 4,
  FreezePosition = 3,
  FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints2D operator&(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints2D flags, RigidbodyConstraints2D flag) {
  return (flags & flag) != RigidbodyConstraints2D::None;
}

// Surface of a 2D collider, held by value; two colliders combine friction by the geometric
// mean and bounciness by the maximum.
struct PhysicsMaterial2D {
  float friction = 0.4f;
  float bounciness = 0;
};

// A hit of a 2D query; false when nothing was hit. Pointers are valid within the frame.
struct RaycastHit2D {
  Vector2 point;
  Vector2 normal;
  float distance = 0;
  float fraction = 0;  // of the cast's length
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  Transform* transform = nullptr;
  explicit operator bool() const { return collider != nullptr; }
};

struct ContactPoint2D {
  Vector2 point;
  Vector2 normal;  // points from the other collider towards this one
  float separation = 0;
  Collider2D* collider = nullptr;       // the other collider
  Collider2D* otherCollider = nullptr;  // this collider
};

// What a 2D collision handler receives: collider, rigidbody, transform and gameObject are the
// other party's; otherCollider is the receiver's own.
struct Collision2D {
  Collider2D* collider = nullptr;
  Collider2D* otherCollider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  Rigidbody2D* otherRigidbody = nullptr;
  Transform* transform = nullptr;
  GameObject* gameObject = nullptr;
  std::vector<ContactPoint2D> contacts;
  Vector2 relativeVelocity;  // this body's velocity minus the other's, before the step
  int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace engine
