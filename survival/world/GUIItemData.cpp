/*
 * Shows the icon and name of the assigned item every frame. ShowItem does this and reports whether
 * there was an item, so that a derived view can go on to its own count text.
 */
#include "survival/world/GUIItemData.h"

#include "survival/world/ItemData.h"

void GUIItemData::Start() {
  if (Icon) Icon->SetEnabled(false);
  if (Name) Name->SetEnabled(false);
  if (Num) Num->SetEnabled(false);
}

bool GUIItemData::ShowItem() {
  ItemData* item = Item.get();
  if (!item) return false;
  if (Icon) {
    Icon->SetEnabled(true);
    Icon->sprite = item->ImageSprite;
  }
  if (Name) {
    Name->SetEnabled(true);
    Name->text = item->ItemName;
  }
  return true;
}

void GUIItemData::Update() {
  if (ShowItem() && Num) Num->SetEnabled(true);
}
