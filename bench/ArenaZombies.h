#pragma once
// What the arena benches share: the battle's player made endless and `count` zombies of the
// arena's first kind that live for ever, in rows behind the middle wall and round the yard, so
// that they come from everywhere and the count stays while they walk, find their way and attack.
#include <memory>
#include <string>

#include "arena/core/EnemyKinds.h"
#include "arena/core/GameApp.h"
#include "arena/core/GameScene.h"
#include "arena/core/Player.h"
#include "arena/core/ResourceConfigScript.h"
#include "engine/scene/GameObject.h"

namespace bench {

// False when the scene holds no battle with a player.
inline bool AddEndlessZombies(int count) {
  Dunmarsh::GameApp* app = Dunmarsh::GameApp::GetInstance();
  Dunmarsh::GameScene* scene = app->GetGameScene();
  if (!scene || !scene->GetPlayer()) return false;
  scene->GetPlayer()->SetMaxHp(1e30f);
  scene->GetPlayer()->SetHp(1e30f);
  const engine::GameObject* prefab = app->GetResourceConfig()->enemy[0].get();
  for (int i = 0; i < count; ++i) {
    float x = -25 + 5.0f * static_cast<float>(i % 11), z = 25 - 10.0f * static_cast<float>(i / 11);
    engine::GameObject* body =
        engine::GameObject::Instantiate(prefab, engine::Vector3(x, 10000.1f, z), engine::Quaternion::identity());
    body->name = "E_" + std::to_string(scene->GetNextEnemyID());
    std::unique_ptr<Dunmarsh::Enemy> zombie = Dunmarsh::MakeEnemy(Dunmarsh::EnemyType::E_ZOMBIE);
    zombie->Init(body);
    zombie->SetEnemyType(Dunmarsh::EnemyType::E_ZOMBIE);
    zombie->SetName(body->name);
    zombie->SetHP(1e30f);
    scene->AddEnemy(std::move(zombie));
  }
  return true;
}

}  // namespace bench
