#pragma once
// A body moved by the 3D simulation. Its shape is made of the solid colliders on its object
// and on children that have no Rigidbody of their own. The settings below are plain fields,
// read at every fixed step; velocities and forces go to the simulation at once.
// Angular velocities are in radians per second.
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/detail/Slot.h"
#include "engine/scene/Component.h"

namespace engine {

namespace detail {
struct BodyRec;
class World3D;
}  // namespace detail

class Rigidbody : public Component {
 public:
  Rigidbody() = default;
  Rigidbody(const Rigidbody&) = default;

  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  bool useGravity = true;
  // Moved only by its transform, MovePosition and MoveRotation; pushes dynamic bodies.
  bool isKinematic = false;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;
  float maxAngularVelocity = 7;
  // Kinetic energy per unit of mass below which the body may fall asleep; 0 keeps it awake.
  float sleepThreshold = 0.005f;

  bool freezeRotation() const { return HasFlag(constraints, RigidbodyConstraints::FreezeRotation); }
  void SetFreezeRotation(bool freeze);

  Vector3 velocity() const;
  void SetVelocity(const Vector3& v);
  Vector3 angularVelocity() const;
  void SetAngularVelocity(const Vector3& w);
  // Velocity of the body at a world point, turning included.
  Vector3 GetPointVelocity(const Vector3& worldPoint) const;

  // Centre of mass relative to the object's position, in its rotated (unscaled) frame.
  // Computed from the colliders until set.
  Vector3 centerOfMass() const;
  void SetCenterOfMass(const Vector3& local);
  void ResetCenterOfMass();
  Vector3 worldCenterOfMass() const;

  // The simulated pose (the transform's until the first step).
  Vector3 position() const;
  Quaternion rotation() const;

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  // A push away from `position` that falls off linearly to nothing at `radius` (a radius of 0
  // reaches everywhere at full force). upwardsModifier moves the centre of the push that far
  // below `position`, which lifts the bodies it hits.
  void AddExplosionForce(float explosionForce, const Vector3& position, float explosionRadius,
                         float upwardsModifier = 0, ForceMode mode = ForceMode::Force);

  // Kinematic bodies sweep to the pose over the next step (pushing what is in the way);
  // dynamic bodies are placed there at the next step.
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  void Awake() override;
  void OnDestroy() override;

 private:
  friend class detail::World3D;
  detail::Slot<detail::BodyRec> rec_;
  // Kept for a body that is not simulated yet (or any more).
  Vector3 velocity_;
  Vector3 angularVelocity_;
  Vector3 centerOfMass_;
  // Forces and accelerations given before the body exists; they act on its first step.
  Vector3 pendingForce_;
  Vector3 pendingAcceleration_;
  bool customCenterOfMass_ = false;
  bool hasMovePosition_ = false;
  bool hasMoveRotation_ = false;
  Vector3 movePosition_;
  Quaternion moveRotation_;
};

}  // namespace engine
