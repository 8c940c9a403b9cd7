#pragma once
// The gun shop's confirmation panel: the carousel's current gun, bought with gold only.
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Messages.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Shop_Guns;
class ShowGold;

class ConfirmPanelRifle : public engine::Behaviour {
  ENGINE_MESSAGES(ConfirmPanelRifle, engine::Behaviour, {"Buy", &ConfirmPanelRifle::Buy})

 public:
  engine::Ref<Shop_Guns> Shop;
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Text> Valor;
  engine::Ref<engine::Text> Nome;
  engine::Ref<engine::GameObject> Error;
  engine::Ref<ShowGold> Gold;

  void Buy();
  void OnEnable() override;
};
