#pragma once
// A test window that hands out catalogue items to the playing character, free of charge.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class ItemData;

class ItemShop : public engine::Behaviour {
 public:
  std::vector<engine::Ref<ItemData>> Items;

  void Buy(ItemData* item);
  void OnGUI() override;
};
