/*
 * Draws a row with icon, name and button for the entries of Items; a click on the button goes to
 * Buy, which adds one of that item.
 */
#include "survival/world/ItemShop.h"

#include "engine/gui/GUI.h"
#include "survival/manage/PlayerManager.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/ItemData.h"

void ItemShop::Buy(ItemData* item) {
  CharacterSystem* character = PlayerManager::Playing();
  // With no playing character, or one without an inventory, the click does nothing.
  if (character && character->inventory) character->inventory->AddItemByItemData(item, 1, -1, -1);
}

void ItemShop::OnGUI() {
  for (size_t i = 0; i < Items.size(); ++i) {
    ItemData* item = Items[i].get();
    if (!item) continue;
    // Rows are 80 apart by list index, so the third starts at 160 and an empty entry leaves a gap.
    const float y = 80.0f * static_cast<float>(i);
    if (item->ImageSprite && item->ImageSprite->texture)
      engine::GUI::DrawTexture(engine::Rect(10, y, 50, 50), item->ImageSprite->texture);
    engine::GUI::Label(engine::Rect(80, y, 200, 50), engine::GUIContent(item->ItemName));
    if (engine::GUI::Button(engine::Rect(400, y, 100, 50), engine::GUIContent("Buy"))) Buy(item);
  }
}
