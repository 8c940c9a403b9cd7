#pragma once
// A ray-cast wheel for vehicles: put it on a child of the car's Rigidbody. At every fixed step
// it looks for ground below its centre along the object's down axis, pushes the body up with its
// suspension spring and drives, brakes and grips at the contact. It takes no part in other
// collisions or queries.
//
// Grip: while the drive or brake asked of the tyre stays within its grip the wheel rolls with
// the ground (no forward slip); beyond it the wheel spins up or locks, and the slip speed sets
// the grip through the friction curve. Sideways the tyre cancels the contact's sliding as far
// as its grip reaches. Slips are in metres a second (WheelHit).
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class WheelCollider : public Collider {
 public:
  WheelCollider() : Collider(ColliderShape::Wheel) { suspensionSpring = {35000, 4500, 0.5f}; }

  Vector3 center;                // top of the suspension, in local space
  float radius = 0.5f;
  float suspensionDistance = 0.3f;
  JointSpring suspensionSpring;
  float mass = 20;
  float wheelDampingRate = 0.25f;
  WheelFrictionCurve forwardFriction;
  WheelFrictionCurve sidewaysFriction;

  float motorTorque = 0;  // newton metres; positive drives forward
  float brakeTorque = 0;  // newton metres, never negative
  float steerAngle = 0;   // degrees about the local up axis

  bool isGrounded() const { return grounded_; }
  float rpm() const { return rpm_; }
  // The contact of the last step; false while the wheel is in the air.
  bool GetGroundHit(WheelHit& hit) const;
  // Where the wheel is drawn: centre along the suspension, turned by steering and spin.
  void GetWorldPose(Vector3& position, Quaternion& rotation) const;

 private:
  friend class detail::World3D;
  bool grounded_ = false;
  WheelHit hit_;
  float rpm_ = 0;
  float spin_ = 0;         // radians per second
  float spinAngle_ = 0;    // degrees
  float compression_ = 0;  // metres of suspension travel
};

}  // namespace engine
