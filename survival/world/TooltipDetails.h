#pragma once
// The details tooltip: the item's name and description, shown just below the pointer once it has
// rested 0.2 s on a slot, following it until it leaves.
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Text.h"

class GUIItemCollector;
struct ItemCollector;

class TooltipDetails : public engine::Behaviour {
 public:
  static inline engine::Ref<TooltipDetails> tooltip;

  engine::Ref<engine::Text> Header;
  engine::Ref<engine::Text> Content;
  ItemCollector* Item = nullptr;  // the rested slot, taken afresh from its view at every step
  engine::Ref<GUIItemCollector> source;
  bool hover = false;

  // Run by the slot's trigger (the tooltip itself is hidden while it waits).
  engine::Routine OnHover(GUIItemCollector* view);
  // The pointer left the slot.
  void Leave();
  void ShowTooltip(ItemCollector* itemCol, const engine::Vector3& pos);
  void HideTooltip();

  void Start() override;
  void Update() override;
};
