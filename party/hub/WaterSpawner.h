#pragma once
// Waves of hazards: after startWait, hazardCount hazards spawnWait apart, then waveWait.
#include "engine/scene/GameObjectCore.h"

class WaterSpawner : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> hazard;
  int hazardCount = 0;
  float spawnWait = 0, startWait = 0, waveWait = 0;
  void Start() override { StartCoroutine(SpawnWaves()); }

 private:
  engine::Routine SpawnWaves();
};
