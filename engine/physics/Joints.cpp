/*
 * Registers joints with the 3D world on Awake, removes them on destruction and forwards state
 * queries.
 */
#include "engine/physics/Joints.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/detail/World3D.h"

namespace engine {

void Joint::Awake() { PhysicsSystem::Instance().world3D().AddJoint(*this); }

void Joint::OnDestroy() {
  if (rec_) PhysicsSystem::Instance().world3D().RemoveJoint(*this);
}

// A joint without a record counts as not broken.
bool Joint::broken() const { return rec_ && PhysicsSystem::Instance().world3D().JointBroken(*this); }

float HingeJoint::angle() const { return PhysicsSystem::Instance().world3D().HingeAngle(*this); }

}  // namespace engine
