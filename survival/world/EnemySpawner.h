#pragma once
// Keeps a population of enemies (any networked templates) round its point on the server while
// a player stands 100 to 200 units away, one every TimeSpawn seconds up to MaxObject alive.
#include <string>
#include <vector>

#include "engine/net/NetworkBehaviour.h"
#include "engine/scene/GameObjectCore.h"

class EnemySpawner : public engine::NetworkBehaviour {
 public:
  EnemySpawner() = default;
  EnemySpawner(const EnemySpawner&) = default;

  std::vector<engine::Ref<engine::GameObject>> Objectman;  // the templates
  float TimeSpawn = 3;
  int32_t MaxObject = 10;
  std::string PlayerTag = "Player";
  bool PlayerEnter = true;  // spawn only while a player is in the distance band
  std::vector<engine::Ref<engine::GameObject>> Player;  // the tagged objects of this frame
  float timetemp = 0;
  int32_t indexSpawn = 0;  // the template to spawn next
  std::vector<engine::Ref<engine::GameObject>> spawnList;
  bool OnActive = false;
  int32_t ObjectsNumber = 0;  // spawned objects still existing

  void ObjectExistCheck();

  void Awake() override;
  void Update() override;

 private:
  void DrawIndex();
};
