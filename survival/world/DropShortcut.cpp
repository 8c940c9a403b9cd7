/*
 * Keeps a shortcut button's slot view in step with the player's inventory. LateUpdate looks up the
 * slot bound to ShortcutIndex and writes it into guiItem, and UseItem and Drop read the slot back
 * from that same view. A drop therefore changes the slot's own Shortcut number, and the next
 * lookup works from it.
 */
#include "survival/world/DropShortcut.h"

#include "engine/input/TouchInput.h"
#include "engine/scene/GameObjectCore.h"
#include "survival/manage/PlayerManager.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/DragItem.h"
#include "survival/world/GUIItemCollector.h"
#include "survival/world/ItemCollector.h"

namespace {
CharacterInventory* PlayingInventory() {
  return PlayerManager::PlayingInventory();
}
}  // namespace

void DropShortcut::Start() { guiItem = GetComponent<GUIItemCollector>(); }

void DropShortcut::Update() {
  if (Key != engine::KeyCode::None && engine::TouchInput::GetKeyDown(Key)) UseItem();
}

// The lookup is repeated each frame, so a binding changed elsewhere shows without any notice. With
// no player inventory the view keeps what it last showed.
void DropShortcut::LateUpdate() {
  CharacterInventory* inventory = PlayingInventory();
  if (!inventory || !guiItem) return;
  guiItem->currentInventory = inventory;
  guiItem->Item = inventory->GetItemCollectorByShortCutIndex(ShortcutIndex);
}

void DropShortcut::UseItem() {
  CharacterInventory* inventory = PlayingInventory();
  ItemCollector* slot = guiItem ? guiItem->Slot() : nullptr;
  if (inventory && slot) inventory->EquipItemByCollector(slot);
}

void DropShortcut::OnDrop(engine::PointerEventData& eventData) {
  if (!eventData.pointerDrag) return;
  GUIItemCollector* dragged = nullptr;
  if (auto* drag = eventData.pointerDrag->GetComponent<DragItem>()) dragged = drag->GUIItem.get();
  if (!dragged) dragged = eventData.pointerDrag->GetComponent<GUIItemCollector>();
  Drop(dragged);
}

bool DropShortcut::Drop(GUIItemCollector* dragged) {
  CharacterInventory* inventory = PlayingInventory();
  ItemCollector* slot = dragged ? dragged->Slot() : nullptr;
  // A slot from a stock or shop is refused: shortcut numbers are looked up in the player's
  // inventory only.
  if (!inventory || !guiItem || !slot || dragged->currentInventory.get() != inventory) return false;
  inventory->SwarpShortcut(slot, guiItem->Slot());
  // Written after the swap, so the dropped slot ends with this button's number whatever the swap
  // gave it.
  slot->Shortcut = ShortcutIndex;
  guiItem->currentInventory = inventory;
  guiItem->Item = slot;
  return true;
}
