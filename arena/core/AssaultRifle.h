#pragma once
// Hitscan rifles: "M4", "AK-47", "MP5", "AUG", "P90". All share one ammunition counter.
#include "arena/core/Weapon.h"

namespace Dunmarsh {

class AssaultRifle : public Weapon {
 public:
  static int sbulletCount;

  AssaultRifle();
  WeaponType GetWeaponType() const override { return WeaponType::AssaultRifle; }
  int GetBulletCount() const override { return sbulletCount; }
  void SetBulletCount(int count) override { sbulletCount = count; }
  void LoadConfig() override;
  void Init() override;
  void CreateGun() override;
  void changeReticle() override {}
  // The shot is the battle's (aim ray, pools, hits).
  void Fire(float deltaTime) override;
  void StopFire() override;

 protected:
  float lastPlayAudioTime = 0;
};

}  // namespace Dunmarsh
