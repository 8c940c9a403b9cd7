#pragma once
// A placed spawn point of the older spawners: area triggers (and the endless wave loop) ask it
// to spawn; its enemies report their death back with "OnResetSpawnTrigger".
#include "arena/core/ArenaTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class TriggerScript;

class EnemySpawnScript : public engine::Behaviour {
  ENGINE_MESSAGES(EnemySpawnScript, engine::Behaviour,
                  {"OnResetSpawnTrigger", &EnemySpawnScript::OnResetSpawnTrigger})

 public:
  Dunmarsh::EnemyType enemyType = Dunmarsh::EnemyType::E_ZOMBIE;
  int onlySpawnFromRound = 1;
  int onlySpawnEvery = 1;

  // One frame after creation: rolls whether the point is disabled for the battle; an enabled
  // point announces one enemy to the battle.
  void Start() override;
  // Spawns `n` enemies of the point's kind at it; answers how many were made (none while
  // disabled, outside a battle, or for a kind the point cannot make).
  int Spawn(int n);
  void OnResetSpawnTrigger();
  void SetTriggerBelongsto(TriggerScript* trigger);

  bool IsDisabled() const { return disable; }
  bool IsKilled() const { return isKilled; }
  float LastSpawnTime() const { return lastSpawnTime; }

 private:
  engine::Routine Roll();
  bool isKilled = false;
  float lastSpawnTime = 0;
  engine::Ref<engine::Behaviour> triggerBelongsto;
  bool disable = false;
};
