/*
 * Fills the catalogue with the cash packs in rising order of amount. A pack's position in the Cash
 * list matters, because the shop page uses it to choose the picture and text.
 */
#include "arena/menus/Shop.h"

#include "arena/menus/ArenaMenuTexturePosition.h"

using Dunmarsh::IAPName;

void Shop::CreateIAPShopData() {
  // Clearing first lets a repeated call rebuild the five packs instead of growing the list to ten.
  for (auto& list : itemList) list.clear();
  struct Pack {
    IAPName name;
    const char* id;
    const char* desc;
  };
  const Pack packs[] = {{IAPName::Cash50W, "099cents", "$500,000\nMINI PACK"},
                        {IAPName::Cash120W, "199cents", "$1,200,000\nMEDIUM PACK"},
                        {IAPName::Cash270W, "299cents", "$2,700,000\nMEGA PACK"},
                        {IAPName::Cash750W, "999cents", "$7,500,000\n XL MEGA PACK"},
                        {IAPName::Cash1650W, "1999cents", "$16,500,000\n XXL MEGA PACK"}};
  // The first id becomes "trio.arena.cash099cents".
  for (const Pack& p : packs)
    AddIAPItem({IAPType::Cash, std::string(kProductPrefix) + p.id, p.name, p.desc, ShopTexturePosition::Get().CashLogo});
}

void Shop::AddIAPItem(IAPItem item) { itemList[static_cast<size_t>(IAPType::Cash)].push_back(std::move(item)); }
