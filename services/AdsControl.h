#pragma once
// The interstitial facade of the party hub and its games. The first one created is kept across
// scene loads; a later copy removes its own object. Its calls use no state of the facade, so
// they are statics and safe whether or not an instance exists.
#include "engine/scene/Object.h"
#include "engine/scene/Component.h"

class AdsControl : public engine::Behaviour {
 public:
  // The kept facade; null when none was created (or it is gone).
  static AdsControl* Instance() { return _instance.get(); }

  void Awake() override;

  // Asks the host for an interstitial through the Service of the main camera, when it has one.
  static void showAds();
  static void ShowBanner() {}
  static void HideBanner() {}

 private:
  static inline engine::Ref<AdsControl> _instance;
};
