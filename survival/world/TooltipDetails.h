#pragma once
// The details tooltip: the item's name and description, shown just below the pointer once it has
// rested 0.2 s on a slot, following it until it leaves.
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Text.h"
#include "survival/world/TooltipInstance.h"

class GUIItemCollector;
struct ItemCollector;

class TooltipDetails : public TooltipInstance {
 public:
  static inline engine::Ref<TooltipDetails> tooltip;

  engine::Ref<engine::Text> Header;
  engine::Ref<engine::Text> Content;
  engine::Ref<GUIItemCollector> source;

  // Run by the slot's trigger (the tooltip itself is hidden while it waits).
  engine::Routine OnHover(GUIItemCollector* view);
  // The pointer left the slot.
  void Leave();
  // Item is the rested slot, taken afresh from its view at every step.
  using TooltipInstance::ShowTooltip;
  void ShowTooltip(ItemCollector* itemCol, const engine::Vector3& pos) override;

  void Start() override;
};
