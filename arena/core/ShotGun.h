#pragma once
// Shotguns: "Winchester 1200", "Remington 870", "XM 1014". All share one ammunition counter.
#include "arena/core/Timer.h"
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
  // One blast: every living enemy within 30 degrees of the player's forward direction is hit
  // by range bands (always within range, then by ever smaller shares of the accuracy out to
  // four ranges), always as a critical hit; crates ahead within two ranges break.
  void Fire(float deltaTime) override;
  // Hides the muzzle flash 0.2 s after the shot.
  void FireUpdate(float deltaTime) override;
  void StopFire() override;
  // Whether a point in the player's local frame lies inside the blast cone (strictly).
  static bool InsideCone(const engine::Vector3& local);

 protected:
  Timer shotgunFireTimer;
  void PlayPumpAnimation() {}
};

}  // namespace Dunmarsh
