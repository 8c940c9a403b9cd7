/*
 * Logs a purchase request and answers every status query with kNoStore, so no query reports a
 * purchase as running or bought.
 */
#include "arena/menus/IAP.h"

#include "engine/core/Log.h"

void IAP::NowPurchaseProduct(const std::string& productId, const std::string& productCount) {
  engine::Debug::Log("NowPurchaseProduct " + productId + " x" + productCount);
}

int IAP::purchaseStatus(const void*) { return GetPurchaseStatus(); }

int IAP::GetPurchaseStatus() { return kNoStore; }
