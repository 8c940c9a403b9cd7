#pragma once
// Crafting from the own inventory: the chosen recipe is made over its CraftTime while every
// ingredient stays in the inventory; the ingredients go and the result arrives at the end.
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "survival/world/ItemCrafter.h"

class CharacterInventory;

class ItemCrafterManager : public engine::Behaviour {
 public:
  std::vector<ItemCrafter> ItemCraftList;  // the recipes offered
  std::optional<ItemCrafter> ItemSelected;  // a copy of the recipe being crafted
  engine::Ref<CharacterInventory> characterInventory;
  bool crafting = false;
  float timeTemp = 0;
  float CraftingDuration = 0;           // seconds left
  float CraftingDurationNormalize = 0;  // 1 at the start, 0 at the end

  bool CheckNeeds(const ItemCrafter* crafter, const CharacterInventory* inventory) const;
  void CraftSelected(const ItemCrafter* crafter) {
    if (crafter) ItemSelected = *crafter; else ItemSelected.reset();
  }
  bool Craft(CharacterInventory* inventory);
  void CancelCraft();
  // Takes the ingredients and gives the result; a result that does not fit leaves both where
  // they are.
  void CraftComplete();

  void Update() override;
};
