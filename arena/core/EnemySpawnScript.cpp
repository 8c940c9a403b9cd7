/*
 * Decides once whether the point takes part in the battle, then makes enemies on request and hands
 * them to the battle. Roll sets the flag that Spawn checks, one frame after Start. Each enemy
 * keeps a link to its point, so its death comes back through OnResetSpawnTrigger and is passed on
 * to the trigger.
 */
#include "arena/core/EnemySpawnScript.h"

#include <memory>

#include "arena/core/GameApp.h"
#include "arena/core/GameScene.h"
#include "arena/core/ResourceConfigScript.h"
#include "arena/core/TriggerScript.h"
#include "arena/core/EnemyKinds.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"


void EnemySpawnScript::Start() { StartCoroutine(Roll()); }

engine::Routine EnemySpawnScript::Roll() {
  co_await engine::NextFrame{};
  Dunmarsh::GameScene* scene = Dunmarsh::GameApp::GetInstance()->GetGameScene();
  int rate = scene ? scene->GetInfectionRate() : 0;
  // Whole division: a rate of 60 gives level 2 and a limit of 90, so only rolls above 90 disable
  // the point. From a rate of 75 the limit is at least 105 and no roll exceeds it.
  int level = rate / 25;
  int roll = engine::Random::RangeI(0, 100);
  if (level * 15 + 60 < roll)
    disable = true;
  else if (scene)
    scene->ModifyEnemyNum(1);
}

int EnemySpawnScript::Spawn(int n) {
  Dunmarsh::GameApp* app = Dunmarsh::GameApp::GetInstance();
  Dunmarsh::GameScene* scene = app->GetGameScene();
  ResourceConfigScript* registry = app->GetResourceConfig();
  if (!scene || disable) return 0;
  const engine::GameObject* prefab = nullptr;
  size_t index = static_cast<size_t>(enemyType);
  if (registry && index < registry->enemy.size()) prefab = registry->enemy[index].get();
  int made = 0;
  for (int i = 0; i < n; ++i) {
    std::unique_ptr<Dunmarsh::Enemy> enemy = Dunmarsh::MakeEnemy(enemyType);
    if (!enemy || !prefab) {
      engine::Debug::LogWarning("spawn point \"" + gameObject()->name + "\" cannot make enemies of kind " +
                                std::to_string(static_cast<int>(enemyType)));
      break;
    }
    engine::GameObject* body =
        engine::GameObject::Instantiate(prefab, transform()->position(), engine::Quaternion::identity());
    // Named before Init, which needs the final name. The "E_" prefix is also what
    // ControllerHitScript looks for.
    body->name = "E_" + std::to_string(scene->GetNextEnemyID());
    enemy->Init(body);
    enemy->SetEnemyType(enemyType);
    enemy->SetSpawn(this);
    // Must equal the body's name, because Enemy removes itself from the table by either of the
    // two.
    enemy->SetName(body->name);
    scene->AddEnemy(std::move(enemy));
    ++made;
  }
  // Updated even when the loop stopped without making an enemy.
  lastSpawnTime = engine::Time::time();
  return made;
}

void EnemySpawnScript::OnResetSpawnTrigger() {
  // The link is stored as a plain Behaviour, so it is cast back; with no trigger set, the death is
  // only noted in isKilled.
  if (auto* trigger = dynamic_cast<TriggerScript*>(triggerBelongsto.get())) trigger->EnemyKilled();
  isKilled = true;
}

void EnemySpawnScript::SetTriggerBelongsto(TriggerScript* trigger) { triggerBelongsto = trigger; }
