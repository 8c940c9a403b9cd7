/*
 * Runs endless waves over placed spawn points. Start launches Begin, which prepares wave one a
 * frame later and raises the flag Update waits for; Update then visits one point at a time or,
 * with the list used up, tests whether the next wave may begin.
 */
#include "arena/core/ArenaTriggerScript.h"

#include <algorithm>
#include <string>

#include "arena/core/Algorithem.h"
#include "arena/core/EnemySpawnScript.h"
#include "arena/core/GameApp.h"
#include "arena/core/GameScene.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

void ArenaTriggerScript::Start() { StartCoroutine(Begin()); }

engine::Routine ArenaTriggerScript::Begin() {
  co_await engine::NextFrame{};
  waveNum = 1;
  spawnSpeed = 2 - 0.1f * static_cast<float>(waveNum);
  timeBetweenWaves = 1;
  gameScene = Dunmarsh::GameApp::GetInstance()->GetGameScene();
  player = gameScene ? gameScene->GetPlayer() : nullptr;
  Algorithem::RandomSort(spawns);
  if (gameScene) gameScene->RefreshWoodBoxes();
  waveStartTime = engine::Time::time();
  started = true;
}

int ArenaTriggerScript::AliveEnemies() const {
  int alive = 0;
  if (gameScene)
    for (const auto& [name, enemy] : gameScene->GetEnemies()) alive += enemy->HP() > 0 ? 1 : 0;
  return alive;
}

void ArenaTriggerScript::Update() {
  if (!started) return;
  // The battle the routine found is the one this scene runs; a newer one means this is stale.
  if (gameScene != Dunmarsh::GameApp::GetInstance()->GetGameScene()) return;
  float now = engine::Time::time();
  if (now - lastUpdateTime < spawnSpeed) return;

  if (currentSpawnIndex >= static_cast<int>(spawns.size())) {
    int alive = AliveEnemies();
    // A wave turns over at once with nobody alive, after more than 120 s with one to four alive,
    // and not at all with five or more.
    if (alive > 0 && (alive > 4 || now - waveStartTime <= 120)) return;
    lastUpdateTime = now;
    currentSpawnIndex = 0;
    ++waveNum;
    waveEndTime = now;
    Algorithem::RandomSort(spawns);
    if (gameScene) gameScene->RefreshWoodBoxes();
    // Wave 2 takes 1.8 s per point and wave 10 takes 1 s; from wave 15 the floor of 0.5 s holds.
    spawnSpeed = std::max(0.5f, 2 - 0.1f * static_cast<float>(waveNum));
    engine::Debug::Log("Wave " + std::to_string(waveNum));
    return;
  }

  if (!(now - waveEndTime > timeBetweenWaves)) return;
  lastUpdateTime = now;
  if (currentSpawnIndex == 0) waveStartTime = now;
  EnemySpawnScript* point = spawns[static_cast<size_t>(currentSpawnIndex)].get();
  // Every 3 from round 4 means waves 6, 9 and 12. Zero disables the point and never reaches the
  // modulo.
  if (point && point->onlySpawnEvery > 0 && waveNum % point->onlySpawnEvery == 0 && waveNum >= point->onlySpawnFromRound)
    point->Spawn(1);
  ++currentSpawnIndex;
}
