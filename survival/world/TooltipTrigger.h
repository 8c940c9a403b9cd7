#pragma once
// On a slot view: resting the pointer on it starts the details tooltip; a click uses the item
// and closes the inventory page.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEventData.h"

class PlayerHUDCanvas;
struct ItemCollector;

class TooltipTrigger : public engine::Behaviour,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler,
                       public engine::IPointerClickHandler {
 public:
  engine::Ref<PlayerHUDCanvas> phud;
  ItemCollector* Item = nullptr;
  std::string Type = "inventory";

  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;

  void Start() override;
};
