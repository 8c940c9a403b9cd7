#pragma once
// One slot view of an item grid: the icon and count of a live slot of an inventory.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class CharacterInventory;
struct ItemCollector;

class GUIItemCollector : public engine::Behaviour {
 public:
  ItemCollector* Item = nullptr;  // a slot of currentInventory; use Slot()
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Text> Num;
  bool UpdateEnabled = false;
  engine::Ref<CharacterInventory> currentInventory;
  std::string Type;  // the grid's kind

  void SetItemCollector(ItemCollector* item) { Item = item; }
  // The bound slot while its inventory still holds it: a removed slot is freed, and the view
  // may outlive it until the grid's next rebuild.
  ItemCollector* Slot() const;
  void Refresh();

  void FixedUpdate() override;
};
