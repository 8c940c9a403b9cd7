/*
 * Drives the expanded recipe from the shared crafting manager, which holds the selected recipe,
 * the crafting flag and the countdown. Each frame Update shows the progress bar if the recipe
 * being crafted matches this entry, or the craft button if nothing is being crafted and the needs
 * are met. ConfirmCraft and CancelCraft change the manager's state, and the next Update picks that
 * up.
 */
#include "survival/world/GUICrafting.h"

#include <cmath>
#include <string>

#include "engine/scene/GameObjectCore.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/PlayerManager.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/ItemCrafterManager.h"
#include "survival/world/ItemData.h"

namespace {
CharacterInventory* PlayingInventory() {
  return PlayerManager::PlayingInventory();
}

bool SameRecipe(const ItemCrafter& a, const ItemCrafter& b) {
  // Recipes are compared by content, because each entry holds its own copy and addresses would
  // differ. The ingredients must also stand in the same order.
  if (a.ItemResult.get() != b.ItemResult.get() || a.NumResult != b.NumResult || a.CraftTime != b.CraftTime ||
      a.ItemNeeds.size() != b.ItemNeeds.size())
    return false;
  for (size_t i = 0; i < a.ItemNeeds.size(); ++i)
    if (a.ItemNeeds[i].Item.get() != b.ItemNeeds[i].Item.get() || a.ItemNeeds[i].Num != b.ItemNeeds[i].Num) return false;
  return true;
}

void Show(engine::Component* part, bool shown) {
  // Called every frame, so the object is switched only when its state really differs.
  if (part && part->gameObject()->activeSelf() != shown) part->gameObject()->SetActive(shown);
}
}  // namespace

bool GUICrafting::IsCrafted() const {
  ItemCrafterManager* manager = Bastio::itemCraftManager.get();
  return manager && manager->ItemSelected && SameRecipe(*manager->ItemSelected, Crafter);
}

void GUICrafting::Start() {
  GUICraft::Start();
  Show(Process.get(), false);
  Show(CraftButton.get(), false);
}

void GUICrafting::Update() {
  ItemCrafterManager* manager = Bastio::itemCraftManager.get();
  if (!manager) return;
  const bool progress = manager->crafting && IsCrafted();
  Show(Process.get(), progress);
  if (progress && Process) {
    Process->ValueMax = 1;
    // The bar runs opposite to the manager's normalized duration: 0.25 there fills it to 0.75.
    Process->Value = 1 - manager->CraftingDurationNormalize;
    Process->CustomText = std::to_string(static_cast<int>(std::floor(manager->CraftingDuration))) + " 秒";
  }
  // A craft of any recipe hides the button here. With no playing inventory the button keeps its
  // last state.
  if (manager->crafting)
    Show(CraftButton.get(), false);
  else if (CharacterInventory* inventory = PlayingInventory())
    Show(CraftButton.get(), manager->CheckNeeds(&Crafter, inventory));
  GUICraft::Update();
}

void GUICrafting::ConfirmCraft() {
  ItemCrafterManager* manager = Bastio::itemCraftManager.get();
  CharacterInventory* inventory = PlayingInventory();
  if (!manager || !inventory) return;
  // The selection comes first, since Craft is given only the inventory and not the recipe.
  manager->CraftSelected(&Crafter);
  manager->Craft(inventory);
}

void GUICrafting::CancelCraft() {
  // The manager is reset only when its selected recipe is this one, so closing this entry does not
  // stop another recipe. IsCrafted has also proved the manager non-null.
  if (IsCrafted()) {
    ItemCrafterManager* manager = Bastio::itemCraftManager.get();
    manager->CraftingDurationNormalize = 0;
    manager->crafting = false;
    manager->ItemSelected.reset();
  }
  // Reports this entry's Index to the list again; as the entry is the selected one, that collapses
  // it.
  Craft();
}
