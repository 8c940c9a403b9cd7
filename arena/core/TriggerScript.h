#pragma once
// An area trigger: when the player comes near it starts its spawn points once, then keeps the
// area topped up from its secondary points until it has spawned its maximum.
#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

class EnemySpawnScript;

class TriggerScript : public engine::Behaviour {
 public:
  float radius = 10;
  engine::Ref<engine::Transform> SecondPosition;
  std::array<engine::Ref<EnemySpawnScript>, 5> spawns;
  std::array<engine::Ref<EnemySpawnScript>, 5> secondarySpawns;
  int minEnemy = 0;
  int maxSpawn = 0;

  void Start() override;
  void Update() override;

  bool AlreadyMaxSpawned() const { return alreadyMaxSpawned; }
  // One of the trigger's enemies died.
  void EnemyKilled() { --currentEnemyNum; }
  int CurrentEnemyNum() const { return currentEnemyNum; }
  int SpawnedNum() const { return spawnedNum; }
  bool Triggered() const { return triggered; }

 private:
  engine::Routine Setup();
  // Spawns once at every point of the list, counting what was actually made.
  void SpawnAll(const std::array<engine::Ref<EnemySpawnScript>, 5>& points);

  engine::Ref<engine::Transform> triggerTransform;
  int currentEnemyNum = 0;
  int spawnedNum = 0;
  bool triggered = false;
  bool alreadyMaxSpawned = false;
  bool hasSecondarySpawns = false;
  bool ready = false;
  float lastUpdateTime = -1000;
};
