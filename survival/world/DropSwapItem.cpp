/*
 * Exchanges the contents of two slots, choosing the calls by who holds them. Drop resolves both
 * views to slots, notes their positions, copies their contents, and then writes each copy to the
 * other's position. The player's inventory makes all the writes, including those meant for its
 * trade partner.
 */
#include "survival/world/DropSwapItem.h"

#include "engine/scene/GameObjectCore.h"
#include "survival/manage/PlayerManager.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/DragShortcut.h"
#include "survival/world/GUIItemCollector.h"
#include "survival/world/ItemCollector.h"

namespace {
// Compares addresses, not contents, so two slots with equal items are told apart. Gives -1 when
// the inventory does not hold the slot.
int Position(const CharacterInventory* inventory, const ItemCollector* slot) {
  for (size_t i = 0; i < inventory->Items.size(); ++i)
    if (inventory->Items[i].get() == slot) return static_cast<int>(i);
  return -1;
}
}  // namespace

void DropSwapItem::OnDrop(engine::PointerEventData& eventData) {
  // A shortcut dragged here binds nothing and moves nothing.
  if (eventData.pointerDrag && !eventData.pointerDrag->GetComponent<DragShortcut>())
    Drop(eventData.pointerDrag->GetComponent<GUIItemCollector>());
}

bool DropSwapItem::Drop(GUIItemCollector* dragged) {
  // Found at the first drop, unless already set.
  if (!GUIItem) GUIItem = GetComponent<GUIItemCollector>();
  GUIItemCollector* target = GUIItem.get();
  if (!target || !dragged) return false;
  ItemCollector* targetSlot = target->Slot();
  ItemCollector* draggedSlot = dragged->Slot();
  CharacterInventory* targetInventory = target->currentInventory.get();
  CharacterInventory* draggedInventory = dragged->currentInventory.get();
  if (!targetSlot || !draggedSlot) return false;
  if ((target->Type != "Stock" && target->Type != "Inventory") || dragged->Type == "Shop") return false;
  CharacterInventory* player = PlayerManager::PlayingInventory();
  if (!player) return false;

  // Positions are taken before any write, since afterwards the old slot pointers may no longer be
  // in the lists.
  const int targetAt = Position(targetInventory, targetSlot), draggedAt = Position(draggedInventory, draggedSlot);
  // Copies: each write may replace the slot the other one reads.
  ItemCollector targetCopy, draggedCopy;
  CharacterInventory::CopyCollector(&targetCopy, targetSlot);
  CharacterInventory::CopyCollector(&draggedCopy, draggedSlot);
  const bool mine = targetInventory == player;
  if (targetInventory != draggedInventory) {
    if (mine) {
      // PutCollector writes the player's own side and PutCollectorSync the other side. With the
      // target at 2 and the dragged slot at 5, the dragged copy goes to 2 here and the target copy
      // to 5 there.
      player->PutCollector(&draggedCopy, targetAt);
      player->PutCollectorSync(&targetCopy, draggedAt);
    } else {
      player->PutCollectorSync(&draggedCopy, targetAt);
      player->PutCollector(&targetCopy, draggedAt);
    }
  } else if (mine) {
    player->SwarpCollector(targetSlot, draggedSlot);
  } else {
    player->PutCollectorSync(&draggedCopy, targetAt);
    player->PutCollectorSync(&targetCopy, draggedAt);
  }
  return true;
}
