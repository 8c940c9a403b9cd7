#pragma once
// Keeps a few random items lying around a spot (server only): one more every timeSpawn seconds
// while fewer than ItemMax of its items exist, counted from the moment one went missing.
#include <cstdint>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/scene/GameObjectCore.h"

class ItemData;

class ItemSpawner : public engine::NetworkBehaviour {
 public:
  ItemSpawner() = default;
  ItemSpawner(const ItemSpawner&) = default;

  bool SpawnOnStart = true;
  float timeSpawn = 120;
  std::vector<engine::Ref<ItemData>> Item;  // the templates it chooses from
  int32_t ItemMax = 3;
  engine::Vector3 Offset = engine::Vector3(0, 0.1f, 0);
  float timeTemp = 0;
  std::vector<engine::Ref<engine::GameObject>> itemList;  // everything it spawned
  bool full = false;
  int32_t ObjectsNumber = 0;

  void Spawn();
  engine::Vector3 DetectGround(const engine::Vector3& position) const;
  void ObjectExistCheck();

  void Start() override;
  void OnStartClient() override;
  void Update() override;
};
