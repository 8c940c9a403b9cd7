/*
 * Points the grid at the given inventory and rebuilds it at once, without waiting for the change
 * counter.
 */
#include "survival/world/GUIIStockItemLoader.h"

#include "survival/world/CharacterInventory.h"

void GUIIStockItemLoader::OpenInventory(CharacterInventory* inventory, const std::string& type) {
  currentInventory = inventory;
  Type = type;
  UpdateGUIInventory();
}
