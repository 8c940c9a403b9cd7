#pragma once
// A breakable box: when it is destroyed the server may drop one of its items on the ground.
#include <vector>

#include "engine/core/Vector3.h"
#include "survival/world/DamageManager.h"

class ItemData;

class TreasureBox : public DamageManager {
 public:
  TreasureBox() = default;
  TreasureBox(const TreasureBox&) = default;

  float DropRate = 1;  // 1 always drops; 0 drops only on the highest draw
  std::vector<engine::Ref<ItemData>> Item;
  engine::Vector3 Offset = engine::Vector3(0, 0.1f, 0);

  // The drop (server only): one item, on the ground below the box.
  void Spawn();
  void OnThisThingDead() override;
};
