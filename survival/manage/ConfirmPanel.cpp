/*
 * Copies the shop's current skin into the panel on each showing and leaves the purchase to the
 * shop.
 */
#include "survival/manage/ConfirmPanel.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "survival/manage/NewShop_Qel.h"

void ConfirmPanel::OnEnable() {
  NewShop_Qel* shop = Shop.get();
  // IDSkin must index ListaSkin; otherwise, as with an empty list, the panel keeps what it last
  // held.
  if (!shop || shop->IDSkin < 0 || shop->IDSkin >= static_cast<int>(shop->ListaSkin.size())) return;
  const Skins& skin = shop->ListaSkin[static_cast<size_t>(shop->IDSkin)];
  if (Icon) Icon->sprite = skin.Icon;
  if (Valor) Valor->text = std::to_string(skin.Value);
  if (Nome) Nome->text = skin.SkinName;
  engine::Debug::Log("GOLD " + std::to_string(engine::Prefs::GetInt("Gold", 0)));
}

void ConfirmPanel::Buy() {
  NewShop_Qel* shop = Shop.get();
  if (!shop) return;
  // A refused purchase leaves the panel open with Error shown; only a successful one closes it.
  if (!shop->Purchase(IconInGame.get())) {
    if (Error) Error->SetActive(true);
    return;
  }
  gameObject()->SetActive(false);
}
