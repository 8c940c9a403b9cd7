#pragma once
// An ingredient of a recipe: the amount needed, green when the player holds it, red when not.
#include <cstdint>

#include "engine/core/Color.h"
#include "survival/world/GUIItemData.h"

class CharacterInventory;

class GUIItemDataNeed : public GUIItemData {
 public:
  engine::Color Ready = engine::Color(0, 1, 0, 1);
  engine::Color NotReady = engine::Color(1, 0, 0, 1);
  engine::Ref<CharacterInventory> Inventory;
  int32_t Need = 0;

  void Update() override;
};
