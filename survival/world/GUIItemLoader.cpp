/*
 * Lays out an inventory's slots as a grid by destroying all views and creating them anew.
 * CheckCount starts a rebuild when the inventory's change counter differs from updateTmp, the last
 * value seen. During a rebuild numItem and numRaw are the column and row of the next view:
 * ClearCanvas sets them to zero and AddItemGUI advances them.
 */
#include "survival/world/GUIItemLoader.h"

#include <vector>

#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Runtime.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/GUIItemCollector.h"
#include "survival/world/ItemCollector.h"
#include "survival/world/ItemData.h"

void GUIItemLoader::ClearCanvas() {
  numRaw = numItem = 0;
  if (!Canvas) return;
  std::vector<engine::GameObject*> views;
  for (engine::Transform* child : Canvas->transform()->children()) views.push_back(child->gameObject());
  for (engine::GameObject* view : views) engine::Destroy(view);
}

void GUIItemLoader::UpdateGUIInventory() {
  CharacterInventory* inventory = currentInventory.get();
  if (!inventory) return;
  ClearCanvas();
  // Slots that are skipped take no cell, so the views follow one another without gaps.
  for (const auto& slot : inventory->Items)
    if (slot->Num > 0 && slot->Item && slot->Index >= 0) AddItemGUI(slot.get());
}

void GUIItemLoader::AddItemGUI(ItemCollector* slot) {
  if (!Item || !Canvas) return;
  GUIItemCollector* view = engine::GameObject::Instantiate(Item.get());
  if (!view) return;
  // The view gets a bare pointer to the slot, and the inventory with it, so that it can later
  // check that the slot still exists.
  view->Item = slot;
  view->currentInventory = currentInventory;
  view->Type = Type;
  if (view->Icon && slot->Item && slot->Item->ImageSprite) view->Icon->sprite = slot->Item->ImageSprite;
  if (view->Num) view->Num->text = std::to_string(slot->Num);
  view->transform()->SetParent(Canvas->transform(), false);
  view->gameObject()->SetActive(true);
  auto* rect = view->GetComponent<engine::RectTransform>();
  const float w = rect ? rect->sizeDelta.x : 0, h = rect ? rect->sizeDelta.y : 0;
  // A view 50 wide with spacing 3 gives columns at 3, 56 and 109; rows run the same way downwards,
  // hence the negative y.
  if (rect)
    rect->anchoredPosition = engine::Vector2(Spacing + (w + Spacing) * static_cast<float>(numItem),
                                             -(Spacing + (h + Spacing) * static_cast<float>(numRaw)));
  view->transform()->SetLocalScale(Item->transform()->localScale());
  if (++numItem >= Size) {
    ++numRaw;
    numItem = 0;
  }
  Canvas->sizeDelta = engine::Vector2(Canvas->sizeDelta.x, (h + Spacing) * static_cast<float>(numRaw + 1));
}

void GUIItemLoader::CheckCount() {
  CharacterInventory* inventory = currentInventory.get();
  if (!inventory || inventory->UpdateCount.get() == updateTmp) return;
  // Remembering the counter makes one change cause one rebuild instead of one every frame.
  updateTmp = inventory->UpdateCount.get();
  UpdateGUIInventory();
}
