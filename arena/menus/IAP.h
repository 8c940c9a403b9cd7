#pragma once
// The store bridge of the cash shop. No store is connected to this game: a purchase is logged
// and reported as failed, never as bought, so the shop delivers nothing it was not paid for.
// Statuses: 0 still running, 1 bought, anything else failed.
#include <string>

class IAP {
 public:
  static constexpr int kRunning = 0;
  static constexpr int kBought = 1;
  static constexpr int kNoStore = 2;

  // Logs "NowPurchaseProduct" and the product; the purchase fails at once.
  static void NowPurchaseProduct(const std::string& productId, const std::string& productCount);
  static int purchaseStatus(const void* stateInfo);
  static int GetPurchaseStatus();
};
