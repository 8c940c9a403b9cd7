#pragma once
// The records of crafting and cooking: an ingredient and a recipe.
#include <cstdint>
#include <vector>

#include "engine/scene/Object.h"

class ItemData;

struct ItemNeeded {
  engine::Ref<ItemData> Item;  // a catalogue template
  int32_t Num = 0;
};

struct ItemCrafter {
  engine::Ref<ItemData> ItemResult;
  int32_t NumResult = 1;
  std::vector<ItemNeeded> ItemNeeds;  // entries without an item are ignored
  float CraftTime = 2;
  float CraftTimeTemp = 0;  // cooking: time of the last completion
  bool StartBuild = false;  // cooking: the station holds every ingredient
  int32_t ItemType = 0;     // grouping for the screens
};
