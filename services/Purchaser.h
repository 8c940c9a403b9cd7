#pragma once
// The store facade of the party and arena scenes. There is no store behind it: it only logs.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"

class Purchaser : public engine::Behaviour {
  ENGINE_MESSAGES(Purchaser, engine::Behaviour, {"RestorePurchases", &Purchaser::RestorePurchases})

 public:
  static inline const std::string kProductIDRemoveAds = "trio.removeads";
  static inline const std::string kProductIDSubscription = "subscription";

  engine::Ref<engine::AudioSource> Source;
  int AdsID = 0;  // copy of the preference "AdsID"

  void Start() override;
  void Update() override;

  void InitializePurchasing() {}
  // Restoring is supported only on Apple platforms, so here it only logs its failure.
  void RestorePurchases();
};
