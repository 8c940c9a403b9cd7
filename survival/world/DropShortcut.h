#pragma once
// A shortcut button: shows the slot bound to its number, uses it on its key, and binds a slot
// dropped on it.
#include <cstdint>

#include "engine/input/KeyCode.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEventData.h"

class GUIItemCollector;

class DropShortcut : public engine::Behaviour, public engine::IDropHandler {
 public:
  int32_t ShortcutIndex = 0;
  engine::KeyCode Key = engine::KeyCode::None;
  engine::Ref<GUIItemCollector> guiItem;

  void UseItem();
  void OnDrop(engine::PointerEventData& eventData) override;
  bool Drop(GUIItemCollector* dragged);

  void Start() override;
  void Update() override;
  void LateUpdate() override;
};
