/*
 * DropItem draws once for whether anything drops, then picks one entry of Item and has the network
 * spawn it on the ground below a random point around the object.
 */
#include "survival/world/ItemDropAfterDead.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/GameNetwork.h"
#include "survival/world/ItemData.h"

using engine::Random;
using engine::Vector3;

void ItemDropAfterDead::Start() {
  // A list shorter than Item is replaced whole by ones; counts it already held are not kept.
  if (DropNum.size() < Item.size()) DropNum.assign(Item.size(), 1);
  for (int32_t& n : DropNum)
    if (n <= 0) n = 1;
}

void ItemDropAfterDead::DropItem() {
  const int r = Random::RangeI(0, 100);
  // With DropRate 0.25 the threshold is 74.25, so draws from 75 up drop.
  if (static_cast<float>(r) < (1 - DropRate) * 99 || Item.empty()) return;
  const int index = Random::RangeI(0, static_cast<int>(Item.size()));
  ItemData* item = Item[index].get();
  GameNetwork* network = Bastio::gameNetwork.get();
  if (!item || !network) return;
  const Vector3 scale = transform()->localScale();
  const int hx = static_cast<int>(scale.x * 0.5f), hz = static_cast<int>(scale.z * 0.5f);
  Vector3 at = transform()->position() +
               Vector3(static_cast<float>(Random::RangeI(-hx, hx)), 0, static_cast<float>(Random::RangeI(-hz, hz)));
  engine::RaycastHit hit;
  // Without ground within 1000 below, the item appears at the object's own height, without Offset.
  if (engine::Physics::Raycast(at, Vector3::down(), &hit, 1000)) at = hit.point + Offset;
  const int num = index < static_cast<int>(DropNum.size()) ? DropNum[index] : 1;
  network->RequestSpawnItem(item->gameObject(), item->NumTag.get(), num, at, engine::Quaternion::identity());
}
