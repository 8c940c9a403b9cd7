#pragma once
// Shotguns: "Winchester 1200", "Remington 870", "XM 1014". All share one ammunition counter.
#include "arena/core/Weapon.h"

namespace Dunmarsh {

class ShotGun : public Weapon {
 public:
  static int sbulletCount;

  ShotGun();
  WeaponType GetWeaponType() const override { return WeaponType::ShotGun; }
  int GetBulletCount() const override { return sbulletCount; }
  void SetBulletCount(int count) override { sbulletCount = count; }
  void LoadConfig() override;
  void Init() override;
  void CreateGun() override;
  void changeReticle() override {}
  // The blast is the battle's (cone, rolls, crates).
  void Fire(float deltaTime) override;
  void StopFire() override;
  void PlayPumpAnimation() {}
};

}  // namespace Dunmarsh
