#pragma once
// A placeholder pick-up component: it does nothing.
#include "engine/scene/Component.h"

class CharacterInventory;

class ItemPickup : public engine::Behaviour {
 public:
  void Pickup(CharacterInventory* /*inventory*/) {}
};
