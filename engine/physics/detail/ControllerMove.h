#pragma once
// One move of a character controller, in the steps it is made of: out of overlaps, the lift
// by the step height, the slide across, the way down, the check that a lifted move ended on
// something it may stand on, then the new pose and the hit reports. Each step can be called
// on its own (the physics suites do), Run makes them in order.
#include <vector>

#include "engine/physics/CharacterController.h"
#include "engine/physics/detail/World3D.h"

namespace engine::detail {

// What the controller may run into: solid colliders other than those it carries and its own
// body's, that the layer matrix lets it meet.
struct Blockers {
  const World3D* world = nullptr;
  const BodyRec* self = nullptr;
  const ColliderRec* me = nullptr;
  const Rigidbody* ownBody = nullptr;
  const Transform* own = nullptr;
  bool WantsObject(const btCollisionObject* o) const;
  ColliderRec* Blocker(const btCollisionObject* o, int child) const;
};

struct SweepHit {
  float fraction = 1;
  Vector3 normal;
  Vector3 point;
  ColliderRec* collider = nullptr;
};

class ControllerMove {
 public:
  struct Hit {
    ControllerColliderHit hit;
    Ref<Collider> collider;
  };

  // Brings the world up to date and the controller's capsule with it; ok() is false (with a
  // warning) when the controller has no capsule in the world.
  ControllerMove(World3D& world, CharacterController& cc);
  bool ok() const { return body_ != nullptr; }

  // The whole move by `motion` (world space): every step below, then Commit and Report.
  CollisionFlags Run(const Vector3& motion);

  // Out of whatever moved into the capsule since the last move (a few pushes at most).
  void Depenetrate();
  // Straight up (amount > 0) or down, stopping short of the first touch, which sets `flag`;
  // returns how far it went. Going down it feels a little further than it moves, so resting
  // on the ground counts as touching.
  float Vertical(float amount, CollisionFlags flag);
  // Lifts by the step height (when stepUp and moving across), goes across sliding along what
  // it meets, then comes down by the lift and the motion's fall. True when it was lifted.
  bool Walk(const Vector3& motion, bool stepUp);
  // After a lifted walk that began at centre `from`: whether it came down on something it may
  // stand on (walkable, or the edge of a step no higher than the step height).
  bool Standing(const Vector3& from) const;
  // Writes the capsule's and the object's new pose, the velocity and the flags.
  void Commit();
  // Sends every collider touched, once each, to the object's OnControllerColliderHit.
  void Report();

  const Vector3& center() const { return c_; }
  void SetCenter(const Vector3& center) { c_ = center; }
  CollisionFlags flags() const { return flags_; }
  const std::vector<Hit>& hits() const { return hits_; }

 private:
  bool Sweep(const Vector3& delta, SweepHit& out) const;
  void Record(const SweepHit& h, const Vector3& dir, float travel);
  void Place(const Vector3& center);

  World3D& world_;
  CharacterController& cc_;
  BodyRec* body_ = nullptr;
  btConvexShape* capsule_ = nullptr;
  Transform* t_ = nullptr;
  Vector3 offset_, start_, c_;
  float skin_ = 0.01f;
  float slopeCos_ = 0;
  Blockers blockers_;
  CollisionFlags flags_ = CollisionFlags::None;
  std::vector<Hit> hits_;
  Vector3 landing_, landingPoint_;  // the surface met on the way down
};

}  // namespace engine::detail
