/*
 * Keeps a slot view in step with its inventory: Refresh finds the slot anew through Slot before
 * reading it, and hides icon and count when the slot is gone or its amount is zero or less.
 */
#include "survival/world/GUIItemCollector.h"

#include "survival/world/CharacterInventory.h"
#include "survival/world/ItemCollector.h"
#include "survival/world/ItemData.h"

ItemCollector* GUIItemCollector::Slot() const {
  if (!Item || !currentInventory) return nullptr;
  // Only addresses are compared; Item is not dereferenced here, as it may already be freed.
  for (const auto& slot : currentInventory->Items)
    if (slot.get() == Item) return Item;
  return nullptr;
}

void GUIItemCollector::Refresh() {
  ItemCollector* slot = Slot();
  if (slot && Num) {
    if (Icon) Icon->SetEnabled(true);
    Num->SetEnabled(true);
    Num->text = std::to_string(slot->Num);
    if (Icon && slot->Item) Icon->sprite = slot->Item->ImageSprite;
  }
  if (!slot || slot->Num <= 0) {
    if (Icon) Icon->SetEnabled(false);
    if (Num) Num->SetEnabled(false);
  }
}

void GUIItemCollector::FixedUpdate() {
  if (UpdateEnabled != static_cast<bool>(Num)) Refresh();
}
