#pragma once
// Hitscan rifles: "M4", "AK-47", "MP5", "AUG", "P90". All share one ammunition counter.
#include "arena/core/ObjectPool.h"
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
  // One shot along the aim ray: the nearest hit ahead of the muzzle is struck, with a tracer
  // and sparks when it lies more than 2 ahead of the player.
  void Fire(float deltaTime) override;
  void StopFire() override;
  // Retires pooled bullets, tracers and sparks past their life.
  void DoLogic() override;
  void SpawnSpark(const engine::Vector3& at, const engine::Vector3& lookAlong) override;

 protected:
  float lastPlayAudioTime = 0;
  ObjectPool bulletsObjectPool, firelineObjectPool, sparksObjectPool;
};

}  // namespace Dunmarsh
