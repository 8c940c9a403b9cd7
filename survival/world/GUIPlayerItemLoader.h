#pragma once
// The item grid of the playing character's inventory.
#include "survival/world/GUIItemLoader.h"

class GUIPlayerItemLoader : public GUIItemLoader {
 public:
  void Update() override;
};
