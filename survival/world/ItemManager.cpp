/*
 * Numbers the item templates by their place in ItemsList and answers searches by id, name or
 * index. Awake writes the ids, so a search by id depends on it having run; Start then makes the
 * templates known to the network manager. Placing an object goes from the item id through Placer,
 * which finds what the item's hands can place, to Place, which copies and spawns it.
 */
#include "survival/world/ItemManager.h"

#include "engine/net/NetworkServer.h"
#include "engine/scene/GameObjectCore.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/GameNetwork.h"
#include "survival/world/FPSItemEquipment.h"
#include "survival/world/FPSItemPlacing.h"
#include "survival/world/FPSItemThrow.h"
#include "survival/world/ItemData.h"
#include "survival/world/ObjectPlacing.h"

void ItemManager::Awake() {
  ItemEquipments.clear();
  for (size_t i = 0; i < ItemsList.size(); ++i) {
    ItemData* item = ItemsList[i].get();
    // An empty entry still uses up its number, so the ids after it do not shift: with Suffix "QK"
    // the third entry is QK2 even when the second is empty.
    if (!item) continue;
    item->ItemID = Suffix + std::to_string(i);
    item->ItemIndex = static_cast<int32_t>(i);
    if (FPSItemEquipment* fps = item->ItemFPS.get()) {
      fps->ItemID = item->ItemID;
      fps->ItemIndex = static_cast<int32_t>(i);
      ItemEquipments[static_cast<int32_t>(i)] = fps;
    }
  }
}

// Registration waits for the first frame, when the locator has the network manager.
void ItemManager::Start() {
  if (registered_) return;
  registered_ = true;
  RegisterSpawnables();
}

void ItemManager::RegisterSpawnables() {
  GameNetwork* network = Bastio::gameNetwork.get();
  if (!network) return;
  auto add = [network](engine::GameObject* go) {
    if (!go) return;
    // Compared by pointer, so an object that several items share, or that the network manager
    // already lists, is not added again.
    for (const auto& p : network->spawnPrefabs)
      if (p.get() == go) return;
    network->spawnPrefabs.emplace_back(go);
  };
  for (const auto& item : ItemsList) {
    if (!item) continue;
    add(item->gameObject());
    // What the hands put into the world is spawned on every machine too.
    if (auto* thrower = dynamic_cast<FPSItemThrow*>(item->ItemFPS.get())) add(thrower->Item.get());
    if (auto* placer = dynamic_cast<FPSItemPlacing*>(item->ItemFPS.get())) add(placer->Item.get());
  }
}

ItemData* ItemManager::GetItem(int index) const {
  // The range check also absorbs the -1 of a failed search, which is how GetItemDataByID and
  // GetItemDataByName come to return null.
  if (index < 0 || index >= static_cast<int>(ItemsList.size())) return nullptr;
  return ItemsList[index].get();
}

int ItemManager::GetIndexByID(const std::string& itemid) const {
  for (size_t i = 0; i < ItemsList.size(); ++i)
    if (ItemsList[i] && ItemsList[i]->ItemID == itemid) return static_cast<int>(i);
  return -1;
}

// Names need not be unique; the first match in list order wins.
int ItemManager::GetIndexByName(const std::string& itemname) const {
  for (size_t i = 0; i < ItemsList.size(); ++i)
    if (ItemsList[i] && ItemsList[i]->ItemName == itemname) return static_cast<int>(i);
  return -1;
}

ItemData* ItemManager::GetItemDataByID(const std::string& itemid) const { return GetItem(GetIndexByID(itemid)); }

ItemData* ItemManager::GetItemDataByName(const std::string& itemname) const {
  return GetItem(GetIndexByName(itemname));
}

ItemData* ItemManager::CloneItemData(const ItemData* item) const {
  // Despite the name no copy is made: the caller gets the shared template, and a change to it
  // changes the catalogue.
  return item ? GetItemDataByID(item->ItemID) : nullptr;
}

int ItemManager::GetItemIndexByItemData(const ItemData* item) const { return item ? GetIndexByID(item->ItemID) : -1; }

FPSItemEquipment* ItemManager::GetFPSitem(int index) const {
  auto it = ItemEquipments.find(index);
  return it == ItemEquipments.end() ? nullptr : it->second.get();
}

FPSItemPlacing* ItemManager::Placer(const std::string& itemid) const {
  ItemData* item = GetItemDataByID(itemid);
  // Null covers an unknown id, an item without a hand object and a hand object that is not a
  // placing one; the next line adds a placer with nothing to place.
  auto* placer = item && item->ItemFPS ? dynamic_cast<FPSItemPlacing*>(item->ItemFPS.get()) : nullptr;
  return placer && placer->Item ? placer : nullptr;
}

// Dereferences placer unchecked, so callers must pass what Placer returned and only when it is not
// null.
engine::GameObject* ItemManager::Place(FPSItemPlacing* placer, const std::string& itemid, const std::string& itemuid,
                                       const engine::Vector3& position, const engine::Quaternion& rotation) {
  engine::GameObject* go = engine::GameObject::Instantiate(placer->Item.get(), position, rotation);
  if (!go) return nullptr;
  if (auto* placed = go->GetComponent<ObjectPlacing>()) {
    placed->SetItemID(itemid);
    // PlacingObject passes an empty unique id, which leaves the one the new object has;
    // DirectPlacingObject passes a saved one to restore it.
    if (!itemuid.empty()) placed->SetItemUID(itemuid);
  }
  engine::NetworkServer::Spawn(go);
  return go;
}

engine::GameObject* ItemManager::PlacingObject(const std::string& itemid, const engine::Vector3& position,
                                               const engine::Vector3& normal) {
  FPSItemPlacing* placer = Placer(itemid);
  if (!placer) return nullptr;
  // A zero normal gives no direction to look along, so the object is placed unrotated.
  const engine::Quaternion facing =
      normal.sqrMagnitude() > 0 ? engine::Quaternion::LookRotation(normal) : engine::Quaternion::identity();
  return Place(placer, itemid, std::string(), position, facing);
}

engine::GameObject* ItemManager::DirectPlacingObject(const std::string& itemid, const std::string& itemuid,
                                                     const engine::Vector3& position,
                                                     const engine::Quaternion& rotation) {
  FPSItemPlacing* placer = Placer(itemid);
  return placer ? Place(placer, itemid, itemuid, position, rotation) : nullptr;
}
