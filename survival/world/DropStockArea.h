#pragma once
// A grid's drop area: a slot of the other grid dropped here is moved over, the amount asked by
// the trade prompt.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEventData.h"

class CharacterInventory;
class GUIItemCollector;
class GUIItemLoader;

class DropStockArea : public engine::Behaviour, public engine::IDropHandler {
 public:
  engine::Ref<CharacterInventory> inventory;  // the grid's, taken at each drop
  engine::Ref<GUIItemLoader> loader;
  bool IsMine = false;
  std::string Type;
  engine::Ref<GUIItemCollector> itemDrop;

  void OnDrop(engine::PointerEventData& eventData) override;
  void Drop(GUIItemCollector* dragged);
  // Moves number (at least 1, at most the slot's count) of the dropped slot; false when nothing
  // moved.
  bool Trade(int number);
};
