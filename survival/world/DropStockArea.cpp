/*
 * Moves a dropped slot between the player's inventory and its trade partner in two stages. Drop
 * remembers the dragged view and hands the trade prompt this area as the target; Trade then does
 * the move for a given number. As the two calls are separate, Trade reads the slot and both
 * inventories again and repeats the checks.
 */
#include "survival/world/DropStockArea.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObjectCore.h"
#include "survival/manage/PlayerManager.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/GUIItemCollector.h"
#include "survival/world/GUIItemLoader.h"
#include "survival/world/ItemCollector.h"
#include "survival/world/TooltipTrade.h"
#include "survival/world/TooltipsManager.h"

namespace {
CharacterInventory* PlayingInventory() {
  return PlayerManager::PlayingInventory();
}
}  // namespace

void DropStockArea::OnDrop(engine::PointerEventData& eventData) {
  if (eventData.pointerDrag) Drop(eventData.pointerDrag->GetComponent<GUIItemCollector>());
}

void DropStockArea::Drop(GUIItemCollector* dragged) {
  // Stored even when null, so a failed drop also clears the previous one and a later Trade finds
  // nothing to move.
  itemDrop = dragged;
  if (loader && dragged) inventory = loader->currentInventory;
  if (!dragged || dragged->currentInventory.get() == inventory.get()) return;
  // The listed prompt wins over the registered one.
  if (TooltipTrade* listed = TooltipsManager::First<TooltipTrade>()) TooltipTrade::tooltip = listed;
  if (TooltipTrade* prompt = TooltipTrade::tooltip.get()) prompt->StartTrade(dragged->Slot(), this);
}

bool DropStockArea::Trade(int number) {
  // Zero and negative amounts become 1.
  const int n = std::max(number, 1);
  GUIItemCollector* dropped = itemDrop.get();
  ItemCollector* slot = dropped ? dropped->Slot() : nullptr;
  CharacterInventory* from = dropped ? dropped->currentInventory.get() : nullptr;
  if (!loader || !slot || !inventory || from == inventory.get()) return false;
  // The player's inventory does both moves: it refuses them whole when the receiving side is
  // full, so nothing leaves one side without arriving on the other.
  if (from == PlayingInventory()) {
    // Giving needs a stock area whose inventory is still the player's current trade partner.
    if (Type != "Stock" || from->PeerTrade.get() != inventory.get()) return false;
    engine::Debug::Log("Move to Stock " + inventory->gameObject()->name);
    return from->TradeToPeer(slot, n);
  }
  // Taking is the mirror case: the view must come from a stock and its inventory must be the
  // partner of the receiving one.
  if (dropped->Type != "Stock" || inventory->PeerTrade.get() != from) return false;
  if (inventory->TradeFromPeer(slot, n)) return true;
  engine::Debug::Log("Inventory is full");
  return false;
}
