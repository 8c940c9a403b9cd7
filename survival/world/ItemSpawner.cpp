/*
 * Update counts which spawned objects still exist and, on the server, calls Spawn when the wait is
 * over and there is room for more. The full flag remembers that the limit was reached, so that the
 * wait starts afresh once an item goes missing.
 */
#include "survival/world/ItemSpawner.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/physics/Physics.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/GameNetwork.h"
#include "survival/world/ItemData.h"

void ItemSpawner::Start() {
  if (auto* identity = GetComponent<engine::NetworkIdentity>()) identity->serverOnly = true;
  full = false;
}

void ItemSpawner::OnStartClient() {
  full = false;
  // Spawn returns at once without the server role, so a plain client creates nothing here.
  if (SpawnOnStart) Spawn();
}

void ItemSpawner::Spawn() {
  if (!isServer() || Item.empty()) return;
  ItemData* item = Item[engine::Random::RangeI(0, static_cast<int>(Item.size()))].get();
  GameNetwork* network = Bastio::gameNetwork.get();
  if (!item || !network) return;
  const engine::Vector3 scale = transform()->localScale();
  const int hx = static_cast<int>(scale.x * 0.5f), hz = static_cast<int>(scale.z * 0.5f);
  // A scale below 2 truncates to a half extent of 0, and the draw is skipped in favour of no
  // offset.
  const int dx = hx > 0 ? engine::Random::RangeI(-hx, hx) : 0;
  const int dz = hz > 0 ? engine::Random::RangeI(-hz, hz) : 0;
  engine::Vector3 point = DetectGround(transform()->position() + engine::Vector3(dx, 0, dz));
  if (engine::GameObject* go = network->RequestSpawnItem(item->gameObject(), item->NumTag, item->Quantity, point,
                                                          engine::Quaternion::identity()))
    itemList.emplace_back(go);
}

engine::Vector3 ItemSpawner::DetectGround(const engine::Vector3& position) const {
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(position, engine::Vector3(0, -1, 0), &hit, 1000)) return hit.point + Offset;
  return position;
}

void ItemSpawner::ObjectExistCheck() {
  ObjectsNumber = 0;
  // Entries stay in itemList after their object is gone, so its size is not the number of items
  // lying around.
  for (const auto& go : itemList)
    if (go) ++ObjectsNumber;
}

void ItemSpawner::Update() {
  if (!isServer()) return;
  ObjectExistCheck();
  const float now = engine::Time::time();
  if (ObjectsNumber < ItemMax) {
    if (full) {
      // Full since 100 and one item lost at 500 with timeSpawn 120: the next comes after 620, not
      // at once.
      timeTemp = now;
      full = false;
    }
    if (now > timeTemp + timeSpawn) {
      Spawn();
      // Restarts the wait even if Spawn produced nothing.
      timeTemp = now;
    }
  } else {
    full = true;
  }
}
