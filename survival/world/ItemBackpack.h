#pragma once
// A bag of several items lying in the world (a dead character's drop): picked up, its items text
// goes to the picker's inventory.
#include <memory>
#include <string>
#include <vector>

#include "survival/world/ItemCollector.h"
#include "survival/world/ItemData.h"

class ItemBackpack : public ItemData {
 public:
  ItemBackpack() = default;
  ItemBackpack(const ItemBackpack& other) : ItemData(other), SyncItemdata(other.SyncItemdata) {}

  std::vector<std::unique_ptr<ItemCollector>> Items;  // not used by the rules
  std::string SyncItemdata;  // the bag's items text

  void SetDropItem(const std::string& itemdata) { SyncItemdata = itemdata; }
  void Pickup(CharacterSystem* character) override;
};
