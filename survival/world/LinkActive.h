#pragma once
// A world item that opens a web page when it is picked up.
#include <string>

#include "survival/world/ItemData.h"

class LinkActive : public ItemData {
 public:
  LinkActive() = default;
  LinkActive(const LinkActive&) = default;

  std::string Link;  // the page to open; empty opens nothing

  void Pickup(CharacterSystem* character) override;
};
