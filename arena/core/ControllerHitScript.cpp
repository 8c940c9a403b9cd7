/*
 * Narrows a collision down step by step: a name starting with "E_" marks a candidate, the battle's
 * table turns that name into an enemy, and kind and rigidbody are checked last. What passes has
 * its velocity replaced, not added to.
 */
#include "arena/core/ControllerHitScript.h"

#include "arena/core/GameApp.h"
#include "arena/core/GameScene.h"
#include "engine/physics/Physics.h"

void ControllerHitScript::OnControllerColliderHit(const engine::ControllerColliderHit& hit) {
  engine::GameObject* other = hit.collider ? hit.collider->gameObject() : nullptr;
  if (!other || other->name.rfind("E_", 0) != 0) return;
  Dunmarsh::GameScene* scene = Dunmarsh::GameApp::GetInstance()->GetGameScene();
  Dunmarsh::Enemy* enemy = scene ? scene->GetEnemyByID(other->name) : nullptr;
  if (!enemy) return;
  if (enemy->EnemyType() != Dunmarsh::EnemyType::E_ZOMBIE && enemy->EnemyType() != Dunmarsh::EnemyType::E_NURSE) return;
  engine::Rigidbody* body = hit.collider->attachedRigidbody();
  // A body still rising from its grave is kinematic (see Enemy::SetInGrave), so it is left alone
  // here.
  if (!body || body->isKinematic) return;
  const engine::Vector3& d = hit.moveDirection;
  // The components go in the order z, y, x.
  body->SetVelocity(engine::Vector3(d.z, d.y, d.x) * 2);
}
