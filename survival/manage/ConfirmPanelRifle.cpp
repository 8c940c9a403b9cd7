/*
 * Shows the gun at the shop's current ID and passes Buy on to the shop, whose answer decides
 * whether the panel closes.
 */
#include "survival/manage/ConfirmPanelRifle.h"

#include "survival/manage/Shop_Guns.h"

void ConfirmPanelRifle::OnEnable() {
  Shop_Guns* shop = Shop.get();
  // With an empty list even ID 0 stops here, and the old icon and texts stay.
  if (!shop || shop->ID < 0 || shop->ID >= static_cast<int>(shop->ListaRifles.size())) return;
  const Rifles& gun = shop->ListaRifles[static_cast<size_t>(shop->ID)];
  if (Icon) Icon->sprite = gun.Icon;
  if (Valor) Valor->text = std::to_string(gun.Valor);
  if (Nome) Nome->text = gun.RifleName;
}

void ConfirmPanelRifle::Buy() {
  Shop_Guns* shop = Shop.get();
  if (!shop) return;
  if (!shop->Purchase()) {
    if (Error) Error->SetActive(true);
    return;
  }
  gameObject()->SetActive(false);
}
