#pragma once
// The "Gatling". In battle it fires at most once per kBattleInterval seconds whatever its
// configured and upgraded rate; the stored rate is left alone so upgrades survive a battle.
#include "arena/core/Weapon.h"

namespace Dunmarsh {

class MachineGun : public Weapon {
 public:
  static int sbulletCount;
  static constexpr float kBattleInterval = 0.25f;

  WeaponType GetWeaponType() const override { return WeaponType::MachineGun; }
  int GetBulletCount() const override { return sbulletCount; }
  void SetBulletCount(int count) override { sbulletCount = count; }
  void LoadConfig() override;
  void Init() override;
  void CreateGun() override;
  void changeReticle() override {}
  bool CouldMakeNextShoot() const override;
  // The burst is the battle's (aim ray, tracers, hits, wobble).
  void Fire(float deltaTime) override;
  void StopFire() override;
};

}  // namespace Dunmarsh
