/*
 * Exchanges the shortcut numbers of two slots and leaves the items where they are. Start finds the
 * slot view on the same object; Drop compares both views' inventories with the player's before it
 * asks that inventory for the swap.
 */
#include "survival/world/DropSwapShortcut.h"

#include "engine/scene/GameObjectCore.h"
#include "survival/manage/PlayerManager.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/GUIItemCollector.h"

void DropSwapShortcut::Start() { guiItem = GetComponent<GUIItemCollector>(); }

void DropSwapShortcut::OnDrop(engine::PointerEventData& eventData) {
  if (eventData.pointerDrag) Drop(eventData.pointerDrag->GetComponent<GUIItemCollector>());
}

bool DropSwapShortcut::Drop(GUIItemCollector* dragged) {
  CharacterInventory* inventory = PlayerManager::PlayingInventory();
  if (!inventory || !guiItem || !dragged) return false;
  // Only slots the player's inventory still holds change numbers.
  ItemCollector* own = guiItem->Slot();
  // Slot() can give null for a view that shows nothing, so both results are checked before the
  // swap.
  ItemCollector* other = dragged->Slot();
  if (!own || !other || guiItem->currentInventory.get() != inventory || dragged->currentInventory.get() != inventory)
    return false;
  inventory->SwarpShortcut(own, other);
  return true;
}
