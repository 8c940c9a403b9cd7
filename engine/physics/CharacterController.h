#pragma once
// An upright capsule moved only by Move: it slides along walls, climbs steps up to stepOffset
// and slopes up to slopeLimit, and is grounded while something walkable is under it. It is not
// pushed by the simulation; dynamic bodies collide with it and it sets off triggers.
// Every touch of a Move is reported to the behaviours of its own object
// (OnControllerColliderHit) before Move returns.
#include "engine/core/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

namespace detail {
class ControllerMove;
}  // namespace detail

class CharacterController : public Collider {
 public:
  CharacterController() : Collider(ColliderShape::Controller) {}

  float height = 2;
  float radius = 0.5f;
  Vector3 center;
  float stepOffset = 0.3f;
  float slopeLimit = 45;       // degrees
  float skinWidth = 0.08f;     // gap kept to what it touches (capped at 0.01 internally)
  float minMoveDistance = 0.001f;

  // Moves by `motion` (world space, this frame's displacement) and says what it touched.
  CollisionFlags Move(const Vector3& motion);
  // Moves at `speed` (units per second, y ignored) with gravity of its own; true when grounded.
  bool SimpleMove(const Vector3& speed);

  bool isGrounded() const { return HasFlag(flags_, CollisionFlags::Below); }
  CollisionFlags collisionFlags() const { return flags_; }
  // The motion of the last Move divided by the frame time.
  Vector3 velocity() const { return velocity_; }

 private:
  friend class detail::World3D;
  friend class detail::ControllerMove;
  CollisionFlags flags_ = CollisionFlags::None;
  Vector3 velocity_;
  float fallSpeed_ = 0;  // SimpleMove's own vertical speed
};

}  // namespace engine
