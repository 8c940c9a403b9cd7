/*
 * Rebuilds the whole recipe list when the component starts, is enabled or gets a new selection.
 * The old entries are destroyed, then the recipes are placed from the top down, a running height y
 * telling where the next one goes. The recipe at indexSelected takes the expanded prefab and has
 * its ingredient views placed under it by DrawNeeds, whose returned height pushes the later
 * entries down.
 */
#include "survival/world/GUICraftListLoader.h"

#include <vector>

#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Runtime.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/PlayerManager.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/GUICraft.h"
#include "survival/world/GUICrafting.h"
#include "survival/world/GUIItemDataNeed.h"
#include "survival/world/ItemCrafterManager.h"
#include "survival/world/ItemData.h"

namespace {
float Height(const engine::Component* c) {
  const auto* rect = c ? c->GetComponent<engine::RectTransform>() : nullptr;
  return rect ? rect->sizeDelta.y : 0;
}

template <class T>
T* Place(const T* prefab, engine::RectTransform* canvas) {
  T* copy = engine::GameObject::Instantiate(prefab);
  if (!copy) return nullptr;
  copy->transform()->SetParent(canvas->transform(), false);
  copy->transform()->SetLocalScale(prefab->transform()->localScale());
  copy->gameObject()->SetActive(true);
  return copy;
}

void MoveTo(engine::Component* c, float y) {
  // Callers count y downwards from the top, while the anchored position grows upwards, hence the
  // sign.
  if (auto* rect = c->GetComponent<engine::RectTransform>()) rect->anchoredPosition = engine::Vector2(5, -y);
}
}  // namespace

void GUICraftListLoader::SelectCraft(int index, const ItemCrafter&) {
  // Pressing the selected entry again yields -1, which matches no recipe and so collapses the
  // list: 2 then 3 selects 3, 3 then 3 selects none.
  indexSelected = indexSelected == index ? -1 : index;
  DrawCraftList();
}

float GUICraftListLoader::DrawNeeds(const ItemCrafter& crafter, float offset) {
  if (!GUICraftNeed) return 0;
  CharacterInventory* inventory = nullptr;
  if (CharacterInventory* playing = PlayerManager::PlayingInventory()) inventory = playing;
  float extra = 0;
  for (size_t j = 0; j < crafter.ItemNeeds.size(); ++j) {
    GUIItemDataNeed* need = Place(GUICraftNeed.get(), Canvas.get());
    if (!need) continue;
    need->Item = crafter.ItemNeeds[j].Item;
    need->Need = crafter.ItemNeeds[j].Num;
    need->Inventory = inventory;
    const float h = Height(need);
    // The row position multiplies this view's own height, so the views need one common height:
    // with offset 80 and height 30 they land at 80, 110 and 140, and 90 is returned.
    MoveTo(need, static_cast<float>(j) * h + offset);
    extra += h;
  }
  return extra;
}

void GUICraftListLoader::DrawCraftList() {
  ItemCrafterManager* manager = Bastio::itemCraftManager.get();
  if (!manager || !Canvas || !GUICraftPrefab) return;
  // The children are gathered first, so that the child list is not walked while its objects are
  // being destroyed.
  std::vector<engine::GameObject*> old;
  for (engine::Transform* child : Canvas->transform()->children()) old.push_back(child->gameObject());
  for (engine::GameObject* go : old) engine::Destroy(go);
  float y = 0;
  for (size_t i = 0; i < manager->ItemCraftList.size(); ++i) {
    // Without an expanded prefab the selected recipe is drawn as a plain entry, with no
    // ingredients.
    const bool selected = static_cast<int>(i) == indexSelected && GUICraftingPrefab;
    GUICraft* entry = selected ? Place<GUICraft>(GUICraftingPrefab.get(), Canvas.get()) : Place(GUICraftPrefab.get(), Canvas.get());
    if (!entry) continue;
    entry->Crafter = manager->ItemCraftList[i];
    entry->CrafterLoader = this;
    entry->Index = static_cast<int32_t>(i);
    const float h = Height(entry);
    // Ingredients begin below the entry itself: an entry at 40 with height 40 and three
    // ingredients of 30 puts the next entry at 170.
    const float extra = selected ? DrawNeeds(entry->Crafter, y + h) : 0;
    MoveTo(entry, y);
    y += extra + h;
  }
  Canvas->sizeDelta = engine::Vector2(Canvas->sizeDelta.x, y);
}
