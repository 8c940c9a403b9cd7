#pragma once
// The scene's item catalogue: every item template, each given its id (Suffix + its place in the
// list) when the catalogue wakes, so the list's order is part of the save format. It maps ids
// and names to templates and registers the templates as spawnable over the network.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class FPSItemEquipment;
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

  void Awake() override;
  void Start() override;
  // Makes the item templates, and the objects their hands throw or place, known to the network
  // manager as templates of spawned objects (once each).
  void RegisterSpawnables();

 private:
  bool registered_ = false;
};
