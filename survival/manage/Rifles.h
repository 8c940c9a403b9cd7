#pragma once
// One gun of the gun shop, set in the scene; its damage and fire rate come from its weapon.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

class FPSWeaponEquipment;

struct Rifles {
  engine::Ref<FPSWeaponEquipment> ItemData;  // the gun's first-person weapon
  std::string RifleName;  // display name, owned-flag key and preview model name
  int32_t ItemIndex = 0;  // catalogue item index
  int32_t Dano = 0;
  float FireRate = 0;
  int32_t Valor = 0;  // price in gold
  std::shared_ptr<engine::Sprite> Icon;
  bool HasRifle = false;
};
