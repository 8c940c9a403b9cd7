#pragma once
// Joints between the Rigidbody on their object and connectedBody (or the world when that is
// empty). anchor and axis are in the joint object's local space. The joint is made when both
// bodies are simulated, from their poses at that moment.
#include "engine/core/Vector3.h"
#include "engine/core/Mathf.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/detail/Slot.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

namespace detail {
struct JointRec;
class World3D;
}  // namespace detail

class Rigidbody;

enum class JointKind { Hinge, Character, Fixed };

class Joint : public Component {
 public:
  Ref<Rigidbody> connectedBody;
  Vector3 anchor;
  Vector3 axis = Vector3::right();
  // Whether the two joined bodies still collide with each other.
  bool enableCollision = false;
  // Beyond these the joint breaks (is switched off for good); infinite by default.
  float breakForce = Mathf::Infinity;
  float breakTorque = Mathf::Infinity;

  JointKind kind() const { return kind_; }
  bool broken() const;

  void Awake() override;
  void OnDestroy() override;

 protected:
  explicit Joint(JointKind kind) : kind_(kind) {}
  Joint(const Joint&) = default;

 private:
  friend class detail::World3D;
  JointKind kind_;
  detail::Slot<detail::JointRec> rec_;
};

// Turns about axis; limits and motor are read at every step.
class HingeJoint : public Joint {
 public:
  HingeJoint() : Joint(JointKind::Hinge) {}
  bool useLimits = false;
  JointLimits limits;
  bool useMotor = false;
  JointMotor motor;

  // The current angle about the axis, in degrees.
  float angle() const;
};

// A ball joint for limbs: twist about axis, swing about swingAxis and their cross product.
class CharacterJoint : public Joint {
 public:
  CharacterJoint() : Joint(JointKind::Character) {}
  Vector3 swingAxis = Vector3::up();
  SoftJointLimit lowTwistLimit{-20};
  SoftJointLimit highTwistLimit{70};
  SoftJointLimit swing1Limit{40};
  SoftJointLimit swing2Limit{40};
};

// Holds the two bodies in their relative pose.
class FixedJoint : public Joint {
 public:
  FixedJoint() : Joint(JointKind::Fixed) {}
};

}  // namespace engine
