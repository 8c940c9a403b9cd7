/*
 * Spawns a first wave when the player comes within reach of either of two positions, then refills
 * from the secondary points. Setup waits a frame, links the points to this trigger and registers
 * it with the scene; Update does nothing before that. The counts rise by what the points made, and
 * the living count falls through EnemyKilled.
 */
#include "arena/core/TriggerScript.h"

#include "arena/core/EnemySpawnScript.h"
#include "arena/core/GameApp.h"
#include "arena/core/GameScene.h"
#include "arena/core/Player.h"
#include "engine/core/Clock.h"

void TriggerScript::Start() { StartCoroutine(Setup()); }

engine::Routine TriggerScript::Setup() {
  co_await engine::NextFrame{};
  triggerTransform = transform();
  triggered = false;
  hasSecondarySpawns = false;
  for (auto& s : spawns)
    if (s) s->SetTriggerBelongsto(this);
  for (auto& s : secondarySpawns)
    if (s) {
      s->SetTriggerBelongsto(this);
      hasSecondarySpawns = true;
    }
  alreadyMaxSpawned = false;
  if (Dunmarsh::GameScene* scene = Dunmarsh::GameApp::GetInstance()->GetGameScene()) scene->AddTrigger(this);
  ready = true;
}

void TriggerScript::SpawnAll(const std::array<engine::Ref<EnemySpawnScript>, 5>& points) {
  for (const auto& s : points) {
    if (!s) continue;
    // Only the enemies a point really made count: a disabled point makes none.
    int made = s->Spawn(1);
    currentEnemyNum += made;
    spawnedNum += made;
  }
}

void TriggerScript::Update() {
  if (!ready) return;
  float now = engine::Time::time();
  // Limits the checks to one a second, so the first refill comes at least a second after the first
  // wave.
  if (now - lastUpdateTime < 1) return;
  lastUpdateTime = now;
  Dunmarsh::GameScene* scene = Dunmarsh::GameApp::GetInstance()->GetGameScene();
  Dunmarsh::Player* player = scene ? scene->GetPlayer() : nullptr;
  engine::Transform* playerTransform = player ? player->GetTransform() : nullptr;
  if (!triggered) {
    if (!playerTransform) return;
    engine::Vector3 p = playerTransform->position();
    float r2 = radius * radius;
    // Squared distances are compared: a radius of 10 gives a limit of 100.
    bool near = (p - triggerTransform->position()).sqrMagnitude() < r2 ||
                (SecondPosition && (p - SecondPosition->position()).sqrMagnitude() < r2);
    if (near) {
      SpawnAll(spawns);
      triggered = true;
    }
    return;
  }
  // The maximum is tested before a wave, not inside it: with 9 of 10 spawned, five points making
  // one each end at 14.
  if (spawnedNum < maxSpawn && hasSecondarySpawns) {
    if (currentEnemyNum > minEnemy) return;
    SpawnAll(secondarySpawns);
  } else {
    alreadyMaxSpawned = true;
  }
}
