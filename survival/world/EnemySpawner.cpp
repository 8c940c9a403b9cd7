/*
 * Spawns randomly chosen templates on a timer. Awake draws the first template and starts the
 * timer; Update then decides whether spawning is active, counts the survivors and requests one
 * object at a time. The player list is refreshed on clients too, but everything after it runs on
 * the server only.
 */
#include "survival/world/EnemySpawner.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/net/NetworkIdentity.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/GameNetwork.h"
#include "survival/world/SpawnArea.h"

void EnemySpawner::DrawIndex() { indexSpawn = engine::Random::RangeI(0, static_cast<int>(Objectman.size())); }

void EnemySpawner::Awake() {
  if (engine::NetworkIdentity* identity = GetComponent<engine::NetworkIdentity>()) identity->serverOnly = true;
  DrawIndex();
  timetemp = engine::Time::time();
}

// Destroyed objects stay in spawnList as empty references and are just not counted: 12 entries
// with 3 destroyed give 9, which is below a MaxObject of 10.
void EnemySpawner::ObjectExistCheck() {
  ObjectsNumber = 0;
  for (const engine::Ref<engine::GameObject>& spawned : spawnList)
    if (spawned) ++ObjectsNumber;
}

void EnemySpawner::Update() {
  Player.clear();
  for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(PlayerTag)) Player.emplace_back(go);
  OnActive = false;
  if (!isServer()) return;
  if (!PlayerEnter) {
    OnActive = true;
  } else {
    // The last player of the list decides.
    const engine::Vector3 here = transform()->position();
    for (const engine::Ref<engine::GameObject>& player : Player) {
      const float d = engine::Vector3::Distance(player->transform()->position(), here);
      OnActive = d >= 100 && d <= 200;
    }
  }
  if (!OnActive) return;
  ObjectExistCheck();
  const bool exists = indexSpawn >= 0 && indexSpawn < static_cast<int>(Objectman.size()) && Objectman[indexSpawn];
  // The timer is not restarted while the population is full, so a place freed after a long wait is
  // filled at once.
  if (!exists || ObjectsNumber >= MaxObject || engine::Time::time() - timetemp <= TimeSpawn) return;
  // Restarted before the request, so a failed spawn also waits a full TimeSpawn.
  timetemp = engine::Time::time();
  GameNetwork* network = Bastio::gameNetwork.get();
  engine::GameObject* spawned =
      network ? network->RequestSpawnObject(Objectman[indexSpawn].get(), spawn_area::Point(transform(), true, {}),
                                            engine::Quaternion::identity())
              : nullptr;
  if (spawned) spawnList.push_back(spawned);
  DrawIndex();
}
