#pragma once
// A grenade launcher on the "M4" model. The factory never builds one, so no configuration or
// save file carries it; it keeps no ammunition counter of its own.
#include "arena/core/Weapon.h"

namespace Dunmarsh {

class GrenadeRifle : public Weapon {
 public:
  WeaponType GetWeaponType() const override { return WeaponType::GrenadeRifle; }
  void Init() override;
  void CreateGun() override;
  void changeReticle() override {}
  // The grenade is the battle's.
  void Fire(float deltaTime) override;
  void StopFire() override {}
};

}  // namespace Dunmarsh
