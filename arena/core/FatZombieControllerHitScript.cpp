/*
 * Turns a character controller's contact with a prop into a velocity on the prop's rigidbody.
 */
#include "arena/core/FatZombieControllerHitScript.h"

#include "arena/core/NameTables.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObjectCore.h"

void FatZombieControllerHitScript::OnControllerColliderHit(const engine::ControllerColliderHit& hit) {
  engine::GameObject* other = hit.collider ? hit.collider->gameObject() : nullptr;
  if (!other || other->layer != Dunmarsh::PhysicsLayer::SCENE_OBJECT) return;
  engine::Rigidbody* body = hit.collider->attachedRigidbody();
  if (!body) return;
  const engine::Vector3& d = hit.moveDirection;
  // Replaces the velocity instead of adding to it, so repeated contacts do not build up speed.
  body->SetVelocity(engine::Vector3(d.x, 0, d.z) * 20);
}
