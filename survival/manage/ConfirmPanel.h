#pragma once
// The skin shop's confirmation panel: the carousel's current skin, bought with gold only.
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Messages.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class NewShop_Qel;
class ShowGold;

class ConfirmPanel : public engine::Behaviour {
  ENGINE_MESSAGES(ConfirmPanel, engine::Behaviour, {"Buy", &ConfirmPanel::Buy})

 public:
  engine::Ref<NewShop_Qel> Shop;
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Text> Valor;
  engine::Ref<engine::Text> Nome;
  engine::Ref<engine::GameObject> Error;
  engine::Ref<ShowGold> Gold;
  engine::Ref<engine::Image> IconInGame;

  void Buy();
  void OnEnable() override;
};
