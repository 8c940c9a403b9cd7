#pragma once
// Random loot of a creature at its death: maybe one of its items, on the ground near it.
#include <cstdint>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

class ItemData;

class ItemDropAfterDead : public engine::Behaviour {
 public:
  float DropRate = 1;  // 1 always drops; 0 drops only on the highest draw
  std::vector<engine::Ref<ItemData>> Item;
  std::vector<int32_t> DropNum;  // how many of each item; missing or non-positive counts are 1
  engine::Vector3 Offset = engine::Vector3(0, 0.1f, 0);

  // The drop (the server calls it): one item near the object, on the ground.
  void DropItem();

  void Start() override;
};
