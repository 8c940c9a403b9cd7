#pragma once
// The "Gatling". In battle it fires at most once per kBattleInterval seconds whatever its
// configured and upgraded rate; the stored rate is left alone so upgrades survive a battle.
#include "arena/core/ObjectPool.h"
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
  // While fire is held the aim wanders: each axis of the deflection by up to 0.5 a frame.
  void FireUpdate(float deltaTime) override;
  // A burst at the first hit of the aim ray: five tracers when far, the hit as a rifle's.
  void Fire(float deltaTime) override;
  void StopFire() override;
  void DoLogic() override;
  void SpawnSpark(const engine::Vector3& at, const engine::Vector3& lookAlong) override;

 protected:
  ObjectPool bulletsObjectPool, firelineObjectPool, sparksObjectPool;
};

}  // namespace Dunmarsh
