#pragma once
// A body of the 2D simulation, made of the 2D colliders on its object and on children without a
// Rigidbody2D of their own. Settings are plain fields read at every fixed step; velocities and
// forces go to the simulation at once. Angles are in degrees (angular velocity in degrees per
// second), as the object's z rotation.
#include "engine/core/Vector2.h"
#include "engine/physics/Physics2DTypes.h"
#include "engine/physics/detail/Slot.h"
#include "engine/scene/Component.h"

namespace engine {

namespace detail {
struct Body2DRec;
class World2D;
}  // namespace detail

class Rigidbody2D : public Component {
 public:
  Rigidbody2D() = default;
  Rigidbody2D(const Rigidbody2D&) = default;

  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  float gravityScale = 1;  // negative falls upwards
  float mass = 1;
  bool useAutoMass = false;  // when set, mass comes from the colliders' density and area
  float drag = 0;
  float angularDrag = 0.05f;
  RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;
  bool simulated = true;
  RigidbodySleepMode2D sleepMode = RigidbodySleepMode2D::StartAwake;

  bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
  void SetIsKinematic(bool kinematic) {
    bodyType = kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic;
  }
  bool freezeRotation() const { return HasFlag(constraints, RigidbodyConstraints2D::FreezeRotation); }
  void SetFreezeRotation(bool freeze);

  Vector2 velocity() const;
  void SetVelocity(const Vector2& v);
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  // The simulated pose (the transform's until the first step).
  Vector2 position() const;
  float rotation() const;

  void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);
  void AddRelativeForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(const Vector2& force, const Vector2& position, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  // Moves to the pose over the next step, by velocity (kinematic bodies push what they meet).
  void MovePosition(const Vector2& position);
  void MoveRotation(float angle);

  bool IsSleeping() const;
  bool IsAwake() const { return !IsSleeping(); }
  void Sleep();
  void WakeUp();

  void Awake() override;
  void OnDestroy() override;

 private:
  friend class detail::World2D;
  detail::Slot<detail::Body2DRec> rec_;
  Vector2 velocity_;
  float angularVelocity_ = 0;
  bool hasMovePosition_ = false;
  bool hasMoveRotation_ = false;
  Vector2 movePosition_;
  float moveRotation_ = 0;
};

}  // namespace engine
