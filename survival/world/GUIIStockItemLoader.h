#pragma once
// The item grid of a second inventory: a stock box or a trade partner.
#include <string>

#include "survival/world/GUIItemLoader.h"

class GUIIStockItemLoader : public GUIItemLoader {
 public:
  void OpenInventory(CharacterInventory* inventory, const std::string& type);
};
