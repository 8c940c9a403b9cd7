#pragma once
// The item dropper on enemy and crate templates: on "OnLoot" it may drop one pick-up chosen by
// weight from its tables.
#include <array>

#include "arena/core/Player.h"
#include "engine/scene/Component.h"

struct WeaponConfig;

class LootManagerScript : public engine::Behaviour {
  ENGINE_MESSAGES(LootManagerScript, engine::Behaviour, {"OnLoot", &LootManagerScript::OnLoot})

 public:
  float dropRate = 1;
  std::array<Dunmarsh::ItemType, 10> itemTables{};
  std::array<float, 10> rateTables{};

  // Rolls the drop chance (x1.3 for the Nerd), then walks the weights; drops at most one item.
  void OnLoot();
  // The index of the item chosen by `r2` over the weights, or -1.
  int PickItem(float r2) const;
  // Drops an item of the type 1 m above the floor below the dropper; null for a type that
  // drops nothing.
  engine::GameObject* SpawnItem(Dunmarsh::ItemType itemType);
  // The day's bonus weapon by the loot rules of `wave`, or null (also when the battle already
  // has one).
  const WeaponConfig* BonusEquipment(int wave);
};
