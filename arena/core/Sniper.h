#pragma once
// The "PGM" lock-on launcher: marks up to maxLocks targets while fire is held and sends one
// homing shot to each on release.
#include "arena/core/Weapon.h"

namespace Dunmarsh {

class Sniper : public Weapon {
 public:
  static int sbulletCount;

  Sniper();
  WeaponType GetWeaponType() const override { return WeaponType::Sniper; }
  int GetBulletCount() const override { return sbulletCount; }
  void SetBulletCount(int count) override { sbulletCount = count; }
  void LoadConfig() override;
  void Init() override;
  void CreateGun() override;
  void changeReticle() override {}
  // Locking and the shots are the battle's.
  void Fire(float deltaTime) override;
  void StopFire() override;
  int MaxLocks() const { return maxLocks; }
  float GetFlySpeed() const { return flySpeed; }

 protected:
  float trimWidth = 25;
  float trimHeight = 25;
  int maxLocks = 5;
  bool locked = false;
  float flySpeed = 0;
};

}  // namespace Dunmarsh
