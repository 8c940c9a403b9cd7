#pragma once
// The "Chainsaw": a melee weapon that never runs dry. Its ammunition counter is a float.
#include "arena/core/Weapon.h"

namespace Dunmarsh {

class Saw : public Weapon {
 public:
  static float sbulletCount;

  Saw();
  WeaponType GetWeaponType() const override { return WeaponType::Saw; }
  int GetBulletCount() const override { return static_cast<int>(sbulletCount); }
  void SetBulletCount(int count) override { sbulletCount = static_cast<float>(count); }
  void LoadConfig() override;
  void Init() override;
  void CreateGun() override;
  void changeReticle() override {}
  bool HaveBullets() override { return true; }
  // The cut is the battle's.
  void Fire(float deltaTime) override;
  void StopFire() override;
  // Show or hide the blades "Saw01" and "Saw02".
  void GunOn() override;
  void GunOff() override;

 private:
  void SetBladesVisible(bool visible);
};

}  // namespace Dunmarsh
