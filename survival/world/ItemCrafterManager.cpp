/*
 * Runs one timed craft at a time. CraftSelected has to copy a recipe into ItemSelected before
 * Craft can start the clock; Update then checks the ingredients again while time runs and calls
 * CraftComplete at the end. Nothing leaves the inventory before that point, so a cancelled craft
 * costs nothing.
 */
#include "survival/world/ItemCrafterManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/ItemData.h"

bool ItemCrafterManager::CheckNeeds(const ItemCrafter* crafter, const CharacterInventory* inventory) const {
  if (!crafter || !inventory) return false;
  for (const ItemNeeded& need : crafter->ItemNeeds)
    if (need.Item && inventory->GetItemNum(need.Item.get()) < need.Num) return false;
  return true;
}

bool ItemCrafterManager::Craft(CharacterInventory* inventory) {
  if (!ItemSelected || !inventory) return false;
  characterInventory = inventory;
  if (!CheckNeeds(&*ItemSelected, inventory)) return false;
  crafting = true;
  timeTemp = engine::Time::time();
  return true;
}

void ItemCrafterManager::CancelCraft() {
  CraftingDurationNormalize = 0;
  crafting = false;
  ItemSelected.reset();
}

void ItemCrafterManager::Update() {
  if (!crafting) return;
  if (!ItemSelected) {
    CancelCraft();
    return;
  }
  const float now = engine::Time::time();
  const float craftTime = ItemSelected->CraftTime;
  // With timeTemp 10, craftTime 4 and now 11, 3 seconds are left and the normalised value is 0.75.
  CraftingDuration = timeTemp + craftTime - now;
  CraftingDurationNormalize = craftTime > 0 ? CraftingDuration / craftTime : 0;
  // An inventory that is gone arrives as null and fails the check too, which ends the craft.
  if (!CheckNeeds(&*ItemSelected, characterInventory.get())) {
    engine::Debug::Log("stop crafting");
    CancelCraft();
    return;
  }
  if (now >= timeTemp + craftTime) CraftComplete();
}

void ItemCrafterManager::CraftComplete() {
  CharacterInventory* inventory = characterInventory.get();
  if (ItemSelected && inventory) {
    // Room is tested while the ingredients still fill their slots, so space they would free does
    // not count.
    if (ItemSelected->ItemResult && !inventory->AddItemTest(ItemSelected->ItemResult.get(), ItemSelected->NumResult)) {
      engine::Debug::Log("craft refused: no room for " + ItemSelected->ItemResult->ItemName);
    } else {
      for (const ItemNeeded& need : ItemSelected->ItemNeeds)
        if (need.Item) inventory->RemoveItem(need.Item.get(), need.Num);
      inventory->AddItemByItemData(ItemSelected->ItemResult.get(), ItemSelected->NumResult, -1, -1);
      engine::Debug::Log("craft complete");
    }
  }
  // Reached after a refusal too, so a recipe must be selected again before the next Craft.
  ItemSelected.reset();
  CraftingDurationNormalize = 0;
  crafting = false;
}
