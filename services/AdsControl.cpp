/*
 * Keeps one object alive across scene loads and passes interstitial requests to the Service found
 * through the main camera; without such a Service a request does nothing.
 */
#include "services/AdsControl.h"

#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Runtime.h"
#include "services/Service.h"

void AdsControl::Awake() {
  if (_instance && _instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  _instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void AdsControl::showAds() {
  if (Service* service = Service::OfMainCamera()) service->CallShowAds();
}
