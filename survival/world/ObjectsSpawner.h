#pragma once
// Keeps up to ObjMax objects (supplies, items) round its point, topped up on a long timer; the
// server spawns them.
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/scene/GameObjectCore.h"

class ObjectsSpawner : public engine::NetworkBehaviour {
 public:
  ObjectsSpawner() = default;
  ObjectsSpawner(const ObjectsSpawner&) = default;

  bool SpawnOnStart = true;
  float timeSpawn = 120;
  std::vector<engine::Ref<engine::GameObject>> Obj;  // the templates
  int32_t ObjMax = 3;
  engine::Vector3 Offset = engine::Vector3(0, 0.1f, 0);
  bool PlaceOnGround = true;
  float timeTemp = 0;
  std::vector<engine::Ref<engine::GameObject>> itemList;
  int32_t ObjectsNumber = 0;

  void ObjectExistCheck();
  // One spawn attempt, on the server: below ObjMax, a random template at a spawn point.
  void Spawn();

  // The first spawn happens as soon as the spawner is live on the server.
  void OnStartServer() override;
  void Update() override;
};
