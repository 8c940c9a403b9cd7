/*
 * The drop is settled by one draw for whether, one for which item, and a ray for where.
 */
#include "survival/world/TreasureBox.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/GameNetwork.h"
#include "survival/world/ItemData.h"

void TreasureBox::Spawn() {
  if (!isServer()) return;
  const int r = engine::Random::RangeI(0, 100);
  // The draw runs from 0 to 99. A DropRate of 0.25 gives a limit of 74.25, so 75 to 99 drop: 25
  // draws in 100.
  if (static_cast<float>(r) < (1 - DropRate) * 99 || Item.empty()) return;
  ItemData* item = Item[engine::Random::RangeI(0, static_cast<int>(Item.size()))].get();
  GameNetwork* network = Bastio::gameNetwork.get();
  if (!item || !network) return;
  // The ray starts one unit up, so it does not begin below the ground surface.
  engine::Vector3 at = transform()->position() + engine::Vector3(0, 1, 0);
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(at, engine::Vector3::down(), &hit, 1000)) at = hit.point + Offset;
  network->RequestSpawnObject(item->gameObject(), at, engine::Quaternion::identity());
}

void TreasureBox::OnThisThingDead() {
  // The drop needs the box's position, so it comes before the base handles the death.
  Spawn();
  DamageManager::OnThisThingDead();
}
