/*
 * Cooks on the server from the station's own inventory. Once the interval has passed, checkCook
 * marks the recipes whose ingredients are held, and the loop then completes those that are due,
 * adding the result and removing the ingredients.
 */
#include "survival/world/ItemCooker.h"

#include "engine/core/Clock.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/ItemData.h"

void ItemCooker::Start() { inventory = GetComponent<CharacterInventory>(); }

namespace {
bool HoldsAll(const ItemCrafter& mix, const CharacterInventory* inv) {
  if (!inv) return false;
  for (const ItemNeeded& need : mix.ItemNeeds)
    if (need.Item && !inv->CheckItem(need.Item.get(), need.Num)) return false;
  return true;
}
}  // namespace

void ItemCooker::checkCook() {
  for (ItemCrafter& mix : ItemMixes) mix.StartBuild = HoldsAll(mix, inventory.get());
}

void ItemCooker::UpdateMixer() {
  CharacterInventory* inv = inventory.get();
  if (!isServer() || !inv) return;
  const float now = engine::Time::time();
  if (now - timeTmp <= UpdateInterval) return;
  checkCook();
  timeTmp = now;
  for (ItemCrafter& mix : ItemMixes) {
    // The time counts from the recipe's last completion, not from when the ingredients arrived:
    // finished at 10 with a CraftTime of 2, it can finish again from 12 on, at the next check.
    if (!mix.StartBuild || now < mix.CraftTimeTemp + mix.CraftTime) continue;
    // An earlier recipe of this check may have used up a shared ingredient.
    if (!HoldsAll(mix, inv)) continue;
    inv->AddItemByItemDataNoLimit(mix.ItemResult.get(), mix.NumResult, -1, -1);
    for (const ItemNeeded& need : mix.ItemNeeds)
      if (need.Item) inv->RemoveItem(need.Item.get(), need.Num);
    mix.CraftTimeTemp = now;
  }
}
