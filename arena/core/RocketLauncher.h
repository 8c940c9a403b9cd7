#pragma once
// The "RPG-7": fires rockets that blast within its range.
#include "arena/core/Weapon.h"

namespace Dunmarsh {

class RocketLauncher : public Weapon {
 public:
  static int sbulletCount;

  RocketLauncher();
  WeaponType GetWeaponType() const override { return WeaponType::RocketLauncher; }
  int GetBulletCount() const override { return sbulletCount; }
  void SetBulletCount(int count) override { sbulletCount = count; }
  void LoadConfig() override;
  void Init() override;
  void CreateGun() override;
  void changeReticle() override {}
  // The rocket is the battle's.
  void Fire(float deltaTime) override;
  void StopFire() override {}
  float GetRocketFlySpeed() const { return rocketFlySpeed; }

 protected:
  float rocketFlySpeed = 0;
};

}  // namespace Dunmarsh
