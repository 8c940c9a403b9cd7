#pragma once
// An item grid: one slot view per held slot, Size to a row, rebuilt whenever the shown
// inventory's change counter moves.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

class CharacterInventory;
class GUIItemCollector;
struct ItemCollector;

class GUIItemLoader : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> Canvas;
  engine::Ref<GUIItemCollector> Item;  // template of a slot view
  int32_t Size = 5;
  float Spacing = 3;
  int32_t updateTmp = 0;
  int32_t numRaw = 0;
  int32_t numItem = 0;
  std::string Type;
  engine::Ref<CharacterInventory> currentInventory;

  void UpdateGUIInventory();
  void ClearCanvas();
  void AddItemGUI(ItemCollector* slot);

  void OnEnable() override { UpdateGUIInventory(); }
  void Update() override { CheckCount(); }

 protected:
  void CheckCount();
};
