#pragma once
// A slot view as a drop target: the dragged slot and this one change places, within one
// inventory or across the player's inventory and its trade partner.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEventData.h"

class GUIItemCollector;

class DropSwapItem : public engine::Behaviour, public engine::IDropHandler {
 public:
  engine::Ref<GUIItemCollector> GUIItem;

  void OnDrop(engine::PointerEventData& eventData) override;
  // Drops the dragged slot view on this one; false when the drop does nothing.
  bool Drop(GUIItemCollector* dragged);
};
