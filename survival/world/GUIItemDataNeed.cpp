/*
 * Checks the inventory every frame, so the amount's text and colour follow items gained or lost
 * while the recipe is open.
 */
#include "survival/world/GUIItemDataNeed.h"

#include <string>

#include "survival/world/CharacterInventory.h"
#include "survival/world/ItemData.h"

void GUIItemDataNeed::Update() {
  if (!ShowItem() || !Num) return;
  Num->SetEnabled(true);
  CharacterInventory* inventory = Inventory.get();
  if (!inventory) return;
  const bool held = inventory->CheckItem(Item.get(), Need);
  // A need of 3 reads "X 3", with the suffix added once the inventory holds them.
  Num->text = "X " + std::to_string(Need) + (held ? " 准备" : "");
  Num->color = held ? Ready : NotReady;
}
