#pragma once
// The "PGM" lock-on launcher: marks up to maxLocks targets while fire is held and sends one
// homing shot to each on release.
#include <vector>

#include "arena/core/Enemy.h"
#include "arena/core/Weapon.h"
#include "engine/core/Rect.h"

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
  // While fire is held: slides the lock marks onto their targets and, once per fire interval,
  // drops locks that left the lock area and adds the nearest visible enemy (failing that the
  // nearest visible crate, through a marker above it) up to maxLocks.
  void AutoAim(float deltaTime) override;
  // One homing shot at every lock that still exists; the locks are cleared.
  void Fire(float deltaTime) override;
  void StopFire() override;
  int MaxLocks() const { return maxLocks; }
  // At least one lock is held: the shoot states fire on release.
  bool AimedTarget() const { return !nearestEnemyInfoList.empty(); }
  // The locks, read by the third-person camera to mark each one.
  std::vector<NearestEnemyInfo>& GetNearestEnemyInfoList() { return nearestEnemyInfoList; }
  // The screen area (pixels, y up) where targets can be locked; the camera narrows it on
  // 720-pixel-high screens. Laid out by the first sniper made unless the camera set it first.
  static engine::Rect lockAreaRect;
  static bool lockAreaSet;
  float GetFlySpeed() const { return flySpeed; }

 protected:
  float trimWidth = 25;
  float trimHeight = 25;
  int maxLocks = 5;
  bool locked = false;
  float flySpeed = 0;
  std::vector<NearestEnemyInfo> nearestEnemyInfoList;
  // Crate markers made for locks, removed with their locks.
  std::vector<engine::Ref<engine::GameObject>> markers;

 private:
  bool InLockArea(const engine::Vector3& screen) const;
  void DropMarker(engine::Transform* t);
};

}  // namespace Dunmarsh
