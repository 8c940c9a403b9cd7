#pragma once
// The records of an inventory: one slot (an amount of one catalogue item) and a starter item.
#include <cstdint>

#include "engine/scene/Object.h"

class ItemData;

struct ItemCollector {
  engine::Ref<ItemData> Item;  // the catalogue template
  int32_t Index = 0;
  int32_t Num = 0;          // amount
  int32_t NumTag = -1;      // the number that travels with the item (loaded bullets of a gun)
  bool Active = false;      // set by the text loaders
  int32_t Shortcut = -1;    // quick-use button bound to the slot, -1 for none
  int32_t EquipIndex = -1;  // equipment point showing the item, -1 when not equipped
  int32_t InventoryIndex = 0;  // position in the list, renumbered every frame
  int32_t ItemIndex = 0;       // catalogue index of Item
  bool InUse = false;          // held in the hands

  // Empties the slot; Num and Index stay.
  void Clear() {
    Item = nullptr;
    InUse = false;
    NumTag = Shortcut = EquipIndex = InventoryIndex = ItemIndex = -1;
  }
};

struct ItemDataPackage {
  engine::Ref<ItemData> item;
  int32_t Num = 1;
};
