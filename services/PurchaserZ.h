#pragma once
// The gold shop of the survival mode: its products add gold at once, without payment.
#include <string>
#include <string_view>

#include "engine/scene/Object.h"
#include "engine/scene/Component.h"

class ShowGold;

class PurchaserZ : public engine::Behaviour {
  ENGINE_MESSAGES(PurchaserZ, engine::Behaviour, {"BuyProductID", &PurchaserZ::BuyProductByName},
                  {"BuyConsumable", &PurchaserZ::BuyConsumable},
                  {"BuyNonConsumable", &PurchaserZ::BuyNonConsumable},
                  {"BuySubscription", &PurchaserZ::BuySubscription})

 public:
  static inline const std::string kProductIDConsumable = "consumable";
  static inline const std::string kProductIDNonConsumable = "nonconsumable";
  static inline const std::string kProductIDSubscription = "subscription";

  engine::Ref<ShowGold> Gold;  // refreshed after a grant

  // "gold500", "gold1000" and "gold9999" add that much to "Gold"; other ids do nothing.
  void BuyProductID(std::string_view productId);
  void BuyConsumable() { BuyProductID(kProductIDConsumable); }
  void BuyNonConsumable() { BuyProductID(kProductIDNonConsumable); }
  void BuySubscription() { BuyProductID(kProductIDSubscription); }

  void BuyProductByName(std::string productId) { BuyProductID(productId); }

  bool IsInitialized() const { return true; }
  void InitializePurchasing() {}
  void OnInitialized();
};
