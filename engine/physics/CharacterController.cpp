/*
 * Passes moves to the 3D world and adds a simple fall on top.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Clock.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/detail/World3D.h"

namespace engine {

CollisionFlags CharacterController::Move(const Vector3& motion) {
  return PhysicsSystem::Instance().world3D().Move(*this, motion);
}

bool CharacterController::SimpleMove(const Vector3& speed) {
  float dt = Time::deltaTime();
  // Gravity is added after the reset, so a grounded call still tries a small drop: gravity -10 and
  // dt 0.02 give speed -0.2 and motion -0.004.
  if (isGrounded()) fallSpeed_ = 0;
  fallSpeed_ += PhysicsSystem::Instance().settings.gravity.y * dt;
  Move(Vector3(speed.x * dt, fallSpeed_ * dt, speed.z * dt));
  if (isGrounded()) fallSpeed_ = 0;
  return isGrounded();
}

}  // namespace engine
