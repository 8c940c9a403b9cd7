#pragma once
// The "Laser": a beam that lives while fire is held. Its ammunition counter is a float.
#include "arena/core/Weapon.h"

namespace Dunmarsh {

class LaserGun : public Weapon {
 public:
  static float sbulletCount;

  WeaponType GetWeaponType() const override { return WeaponType::LaserGun; }
  int GetBulletCount() const override { return static_cast<int>(sbulletCount); }
  void SetBulletCount(int count) override { sbulletCount = static_cast<float>(count); }
  void LoadConfig() override;
  void Init() override;
  void CreateGun() override;
  void changeReticle() override {}
  // Starts the beam when there is none.
  void Fire(float deltaTime) override;
  // Keeps the beam on the reticle, sparks where it ends, and breaks the crates it crosses
  // whenever the fire rate allows a shot.
  void FireUpdate(float deltaTime) override;
  void StopFire() override;
  void PlayShootAudio();
  void SetShootTimeNow();
  float GetFlySpeed() const { return flySpeed; }

 protected:
  float flySpeed = 0;
  engine::Ref<engine::GameObject> laserObj;
  float lastLaserHitInitiatTime = 0;
};

}  // namespace Dunmarsh
