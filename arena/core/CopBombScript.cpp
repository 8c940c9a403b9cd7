/*
 * Waits out the fuse in Update, then goes off once: it decides on damage by distance and a
 * raycast, spawns the blast effect at its own place and destroys its object. A missing battle or
 * player skips the damage alone; effect and removal still follow.
 */
#include "arena/core/CopBombScript.h"

#include "arena/core/GameApp.h"
#include "arena/core/GameScene.h"
#include "arena/core/NameTables.h"
#include "arena/core/ResourceConfigScript.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

void CopBombScript::Start() { startTime = engine::Time::time(); }

void CopBombScript::Update() {
  if (exploded || !(engine::Time::time() - startTime > explodeTime)) return;
  // Set before the blast, so a further Update on the same object cannot hurt the player twice.
  exploded = true;
  Dunmarsh::GameApp* app = Dunmarsh::GameApp::GetInstance();
  Dunmarsh::GameScene* scene = app->GetGameScene();
  Dunmarsh::Player* player = scene ? scene->GetPlayer() : nullptr;
  engine::Transform* target = player ? player->GetTransform() : nullptr;
  engine::Vector3 pos = transform()->position();
  if (target) {
    float d = engine::Vector3::Distance(pos, target->position());
    if (d < radius) {
      const int mask = (1 << Dunmarsh::PhysicsLayer::PLAYER) | (1 << Dunmarsh::PhysicsLayer::WALL) |
                       (1 << Dunmarsh::PhysicsLayer::TRANSPARENT_WALL);
      engine::RaycastHit hit;
      // The ray ends at the player's distance, and the nearest hit decides: the object named
      // "Player" takes the full damage, a wall shields him. No hit at all counts as a clear line.
      if (engine::Physics::Raycast(pos, target->position() - pos, &hit, d, mask)) {
        engine::GameObject* struck = hit.collider ? hit.collider->gameObject() : nullptr;
        engine::Debug::Log(struck ? struck->name : "");
        if (struck && struck->name == "Player") player->OnHit(damage);
      } else {
        player->OnHit(damage);
      }
    }
  }
  ResourceConfigScript* registry = app->GetResourceConfig();
  if (registry && registry->rocketExlposion)
    engine::GameObject::Instantiate(registry->rocketExlposion.get(), pos, engine::Quaternion::identity());
  engine::Object::Destroy(gameObject());
}
