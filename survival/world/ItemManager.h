#pragma once
// The scene's item catalogue: every item template, each given its id (Suffix + its place in the
// list) when the catalogue wakes, so the list's order is part of the save format. It maps ids
// and names to templates and registers the templates as spawnable over the network.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class FPSItemEquipment;
class FPSItemPlacing;
class ItemData;

class ItemManager : public engine::Behaviour {
 public:
  std::vector<engine::Ref<ItemData>> ItemsList;
  std::map<int32_t, engine::Ref<FPSItemEquipment>> ItemEquipments;  // built when it wakes
  std::string Suffix = "QK";

  ItemData* GetItem(int index) const;
  int GetIndexByID(const std::string& itemid) const;
  int GetIndexByName(const std::string& itemname) const;
  ItemData* GetItemDataByID(const std::string& itemid) const;
  ItemData* CloneItemDataByIndex(const std::string& itemID) const { return GetItemDataByID(itemID); }
  ItemData* GetItemDataByName(const std::string& itemname) const;
  // The catalogue template of a world item (by its id), or null.
  ItemData* CloneItemData(const ItemData* item) const;
  int GetItemIndexByItemData(const ItemData* item) const;
  FPSItemEquipment* GetFPSitem(int index) const;

  // Server side: spawns the placeable object of an item facing along `normal`, or nothing for an
  // id without one. Returns the spawned object.
  engine::GameObject* PlacingObject(const std::string& itemid, const engine::Vector3& position,
                                    const engine::Vector3& normal);
  // Server side: spawns the placeable object of an item with a known unique id (a saved scene's
  // object placed again); nothing for an id without a placeable object.
  engine::GameObject* DirectPlacingObject(const std::string& itemid, const std::string& itemuid,
                                          const engine::Vector3& position, const engine::Quaternion& rotation);

  void Awake() override;
  void Start() override;
  // Makes the item templates, and the objects their hands throw or place, known to the network
  // manager as templates of spawned objects (once each).
  void RegisterSpawnables();

 private:
  // The hands' placing object of an item that has something to place, or null.
  FPSItemPlacing* Placer(const std::string& itemid) const;
  // The placed copy of `placer`'s object with its ids set before every client hears of it.
  engine::GameObject* Place(FPSItemPlacing* placer, const std::string& itemid, const std::string& itemuid,
                            const engine::Vector3& position, const engine::Quaternion& rotation);
  bool registered_ = false;
};
