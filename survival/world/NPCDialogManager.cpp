/*
 * Opens and closes the HUD page for a stock, using the HUD that Start looks up. OpenStock fills
 * the second grid before it opens the page.
 */
#include "survival/world/NPCDialogManager.h"

#include "engine/scene/GameObject.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/GUIIStockItemLoader.h"
#include "survival/world/ItemStocker.h"
#include "survival/world/PlayerHUDCanvas.h"

void NPCDialogManager::Start() {
  HUD = engine::GameObject::FindObjectOfType<PlayerHUDCanvas>();
  if (PlayerHUDCanvas* hud = HUD.get()) hud->OpenPanelByName("InventoryStock");
}

void NPCDialogManager::OpenStock(ItemStocker* stock) {
  // A null stock leaves both the grid and the page as they are, while a missing grid or HUD skips
  // just its own step.
  if (!stock) return;
  if (GUIIStockItemLoader* grid = SecondItemLoader.get()) grid->OpenInventory(stock->inventory.get(), "Stock");
  if (PlayerHUDCanvas* hud = HUD.get()) hud->OpenPanelByName("InventoryStock");
}

void NPCDialogManager::CloseStock() {
  if (PlayerHUDCanvas* hud = HUD.get()) hud->ClosePanelByName("InventoryStock");
}
