#pragma once
// The endless day of the older spawners: waves without end over the spawn points placed in the
// scene. Each wave visits every point once, in a shuffled order, one point per spawnSpeed
// seconds; the next wave starts once the last one is all but cleared (or has run two minutes
// with at most four enemies left), each a little quicker than the one before.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class EnemySpawnScript;

namespace Dunmarsh {
class GameScene;
class Player;
}  // namespace Dunmarsh

class ArenaTriggerScript : public engine::Behaviour {
 public:
  // The points the waves visit, filled in the scene.
  std::vector<engine::Ref<EnemySpawnScript>> spawns;

  // Starts the routine that sets the first wave up one frame later.
  void Start() override;
  // At most once per spawnSpeed seconds: the next point of the wave, or the next wave.
  void Update() override;

  int WaveNum() const { return waveNum; }
  float SpawnSpeed() const { return spawnSpeed; }
  int CurrentSpawnIndex() const { return currentSpawnIndex; }
  float WaveStartTime() const { return waveStartTime; }

 private:
  engine::Routine Begin();
  // Enemies of the table that are still alive.
  int AliveEnemies() const;

  Dunmarsh::Player* player = nullptr;
  Dunmarsh::GameScene* gameScene = nullptr;
  bool started = false;
  int waveNum = 0;
  float lastUpdateTime = -1000;
  int currentSpawnIndex = 0;
  float spawnSpeed = 0;
  float timeBetweenWaves = 0;
  float waveStartTime = 0;
  float waveEndTime = 0;
};
