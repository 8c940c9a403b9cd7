#pragma once
// On a shortcut's slot view: a slot dropped here changes shortcut numbers with the slot it shows.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEventData.h"

class GUIItemCollector;

class DropSwapShortcut : public engine::Behaviour, public engine::IDropHandler {
 public:
  engine::Ref<GUIItemCollector> guiItem;

  void OnDrop(engine::PointerEventData& eventData) override;
  bool Drop(GUIItemCollector* dragged);

  void Start() override;
};
