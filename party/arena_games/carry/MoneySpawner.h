#pragma once
// Puts the bank game's money boxes on named spawn points: a box 0.7 s after the last spawn or
// pickup while at most three are out, each on a free point; a box is named after its point,
// which frees the point when the box is picked up. It runs from the scene's start.
#include <string>
#include <vector>

#include "engine/scene/GameObjectCore.h"

class MoneySpawner : public engine::Behaviour {
 public:
  static constexpr float kSpawnWait = 0.7f;
  static constexpr int kMaxOut = 4;
  std::vector<engine::Ref<engine::GameObject>> SpawnPoints;
  std::vector<engine::Ref<engine::GameObject>> Points;  // the free ones
  engine::Ref<engine::GameObject> MoneyBox;
  int SpawnCount = 0;
  float SpawnTimer = 0;
  std::string PointName;
  std::string AddName;

  void Start() override;
  void Update() override;

  void Spawn();
  // Frees the point named AddName, unless it is free already.
  void AddPoint();
  // A player took the box of that name.
  void PickedUp(const std::string& boxName);
};
