#pragma once
// The holder of the older skin shop's buttons: refreshes them all.
#include "engine/scene/Component.h"
#include "engine/scene/Messages.h"

class ShopUp_Qel : public engine::Behaviour {
  ENGINE_MESSAGES(ShopUp_Qel, engine::Behaviour, {"BUY", &ShopUp_Qel::BUY})

 public:
  void BUY();
  void Start() override { BUY(); }
  void OnEnable() override { BUY(); }
};
