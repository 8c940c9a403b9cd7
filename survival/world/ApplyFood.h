#pragma once
// The effect object of food, drink and medicine: made under the character that uses the item,
// it raises the character's food, water and health once, when it starts, and removes itself.
#include <cstdint>

#include "engine/scene/Component.h"

class ApplyFood : public engine::Behaviour {
 public:
  uint8_t FoodPlus = 10;
  uint8_t DrinkPlus = 10;
  uint8_t HealthPlus = 10;

  void Start() override;
};
