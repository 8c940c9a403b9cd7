#pragma once
// The cash shop's catalogue: five cash packs, all in the Cash list.
#include <array>
#include <string>
#include <vector>

#include "arena/core/ArenaTypes.h"
#include "engine/core/Rect.h"

enum class IAPType { Cash = 0, Weapon = 1, Avatar = 2, Count = 3 };

struct IAPItem {
  IAPType iType = IAPType::Cash;
  std::string ID;  // the store's product id
  Dunmarsh::IAPName Name = Dunmarsh::IAPName::None;
  std::string Desc;
  engine::Rect textureRect;
};

class Shop {
 public:
  // The store's product ids begin with it.
  static constexpr const char* kProductPrefix = "trio.arena.cash";

  // Three empty lists, then the five packs.
  void CreateIAPShopData();
  // Appends to the Cash list, whatever the item's category.
  void AddIAPItem(IAPItem item);
  const std::array<std::vector<IAPItem>, 3>& GetIAPList() const { return itemList; }

 private:
  std::array<std::vector<IAPItem>, 3> itemList;
};
