#pragma once
// The object an item shows on the character's body when equipped (a copy of the catalogue
// template's ItemEquip on an equipment point of its kind).
#include <cstdint>

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

enum class EquipType : int32_t {
  None = 0,
  PrimaryUse = 1,  // the hand that holds the item in use
  Head = 2,
  Armor = 3,
  BackPack = 4,
  Foot = 5,
  FPSItemView = 6,  // the first-person hands in front of the camera
  PrimaryGun = 7,
  SecondaryGun = 8,
  MeleeWeapon = 9,
  Grenade = 10,
  Use = 11,
};

class ItemEquipment : public engine::Behaviour {
 public:
  EquipType itemType = EquipType::None;  // the kind of point it goes on
  bool AutoToggle = true;   // equipping it also takes the item into the hands
  bool AutoEquip = false;   // adding the item to an inventory equips it at once
  int32_t UsingType = 0;    // holding style, sent with "OnEquipChanged"
  float Armor = 0;
  int32_t InventoryPlus = 0;
  engine::Ref<engine::Transform> EffectPoint;  // where muzzle effects appear

  virtual void Action() {}
  virtual void Action(const engine::Vector3& /*direction*/, uint8_t /*num*/, uint8_t /*spread*/, uint8_t /*seed*/) {}
};
