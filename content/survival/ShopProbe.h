#pragma once
#include <string>

#include "content/survival/ChangeTrace.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class NewShop_Qel;
class Shop_Guns;

namespace content {

// Traces the survival menu's shops for scripted runs whenever what they show or store changes:
// the open window, the gold, the guns and skins owned and chosen, the name the open window
// shows and whether it marks it in use. Nothing is traced without a trace.
class ShopProbe : public engine::Behaviour {
 public:
  engine::Ref<Shop_Guns> GunShop;
  engine::Ref<NewShop_Qel> SkinShop;

  void Update() override;

 private:
  ChangeTrace trace_;
};

}  // namespace content
