/*
 * The server spawns one object per attempt, first on start if SpawnOnStart is set and then
 * whenever timeSpawn has passed. Each attempt recounts the spawned objects that still exist and
 * stops at ObjMax.
 */
#include "survival/world/ObjectsSpawner.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/GameNetwork.h"
#include "survival/world/SpawnArea.h"

void ObjectsSpawner::OnStartServer() {
  if (SpawnOnStart) Spawn();
}

void ObjectsSpawner::ObjectExistCheck() {
  ObjectsNumber = 0;
  // Entries stay in the list after their object is gone; such a reference tests false and is not
  // counted.
  for (const engine::Ref<engine::GameObject>& item : itemList)
    if (item) ++ObjectsNumber;
}

void ObjectsSpawner::Update() {
  if (isServer() && engine::Time::time() - timeTemp > timeSpawn) Spawn();
}

void ObjectsSpawner::Spawn() {
  if (!isServer()) return;
  ObjectExistCheck();
  // At the limit timeTemp keeps its value, so a missing object is replaced as soon as it goes.
  if (ObjectsNumber >= ObjMax) return;
  if (!Obj.empty()) {
    // The upper bound is exclusive, so three templates give an index from 0 to 2.
    const engine::GameObject* original = Obj[engine::Random::RangeI(0, static_cast<int>(Obj.size()))].get();
    GameNetwork* network = Bastio::gameNetwork.get();
    engine::GameObject* spawned =
        original && network ? network->RequestSpawnObject(original, spawn_area::Point(transform(), PlaceOnGround, Offset),
                                                          engine::Quaternion::identity())
                            : nullptr;
    if (spawned) itemList.push_back(spawned);
  }
  // The timer restarts even when nothing could be spawned, so a failed attempt waits the full
  // timeSpawn before the next one.
  timeTemp = engine::Time::time();
}
