/*
 * Maps a product id to a gold amount, adds it to the "Gold" preference and refreshes the display
 * if one is set.
 */
#include "services/PurchaserZ.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "services/ShowGold.h"

void PurchaserZ::BuyProductID(std::string_view productId) {
  int amount = 0;
  if (productId == "gold500")
    amount = 500;
  else if (productId == "gold1000")
    amount = 1000;
  else if (productId == "gold9999")
    amount = 9999;
  // Still 0 means the id matched no amount: nothing is stored or refreshed.
  if (amount == 0) return;
  engine::Prefs::AddInt("Gold", amount);
  if (Gold) Gold->Updategold();
}

void PurchaserZ::OnInitialized() { engine::Debug::Log("OnInitialized: 初始化"); }
