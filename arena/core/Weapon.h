#pragma once
// The abstract base of the arena's weapon kinds. Between battles a weapon is a record of
// upgradable values, levels, an existence state and a battle-slot flag, owned by the game
// state; in a battle the player binds it to the avatar (Init) and its shoot states fire it.
// Ammunition is not per weapon: each kind keeps one class-wide counter that every weapon of
// that kind reads and writes through BulletCount, and firing never lowers it.
#include <string>

#include "arena/core/ArenaTypes.h"
#include "engine/core/Vector2.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObjectCore.h"

struct WeaponConfig;
class GameConfig;
class ResourceConfigScript;
class BaseCameraScript;
namespace engine {
class AudioSource;
class Camera;
}

namespace Dunmarsh {

class GameScene;
class Player;

// One hit handed to an enemy: the push in world space and the damage.
struct DamageProperty {
  engine::Vector3 hitForce;
  float damage = 0;
};

class Weapon {
 public:
  static constexpr int kMaxBullets = 9999;

  virtual ~Weapon();
  Weapon(const Weapon&) = delete;
  Weapon& operator=(const Weapon&) = delete;

  // The suffix of the avatar's animation names for a weapon type ("_Shotgun", "_RPG", "_Saw").
  static std::string GetWeaponNameEnd(WeaponType wType);

  virtual void Fire(float deltaTime) = 0;
  virtual void StopFire() = 0;
  virtual WeaponType GetWeaponType() const = 0;
  virtual void changeReticle() = 0;
  // Per-frame upkeep of a battle weapon.
  virtual void DoLogic() {}
  // Fills the values of Name's configuration record; Name must be set first.
  virtual void LoadConfig();
  // Binds the weapon to the running battle: the scene, its player and the registry, then the
  // model (hidden).
  virtual void Init();
  virtual void CreateGun() = 0;
  virtual void FireUpdate(float /*deltaTime*/) {}
  virtual void AutoAim(float /*deltaTime*/) {}
  virtual void GetBullet();
  virtual void MaxBullet();
  virtual void GunOn();
  // True while the class counter is not 0; otherwise stops the fire and answers false.
  virtual bool HaveBullets();
  // True once strictly more than the seconds between shots have passed since the last shot.
  virtual bool CouldMakeNextShoot() const;
  virtual void GunOff();
  // The class-wide ammunition counter of this kind (0 and ignored writes in the base).
  virtual int GetBulletCount() const { return 0; }
  virtual void SetBulletCount(int /*count*/) {}

  void BindGunAndFire();
  // Adds ammunition (x1.2, truncated, with the Marine avatar), kept within 0..9999.
  void AddBullets(int num);

  // One step per non-zero amount, each value truncated to two decimals and its level raised;
  // ten levels in total counts the ten-upgrades achievement.
  void Upgrade(float power, float frequency, float accur);
  float GetNextLevelDamage() const;
  float GetNextLevelFrequency() const;
  float GetNextLevelAccuracy() const;
  bool IsMaxLevelDamage() const;
  bool IsMaxLevelCD() const;
  bool IsMaxLevelAccuracy() const;
  int GetDamageUpgradePrice() const;
  int GetFrequencyUpgradePrice() const;
  int GetAccuracyUpgradePrice() const;
  // basePrice grown `level` times by (1 + upPriceFactor) in single precision, truncated, then
  // cut down to a multiple of 100.
  static int UpgradePrice(float basePrice, float upPriceFactor, int level);
  // v truncated toward zero to two decimals, in single precision.
  static float TruncateTwoDecimals(float v);

  const std::string& GetName() const { return name; }
  void SetName(std::string n) { name = std::move(n); }
  const std::string& Info() const { return name; }
  const WeaponConfig* GetWConf() const { return wConf; }
  void SetWConf(const WeaponConfig* conf) { wConf = conf; }
  WeaponExistState GetExist() const { return exist; }
  void SetExist(WeaponExistState state) { exist = state; }
  bool IsSelectedForBattle() const { return isSelectedForBattle; }
  void SetSelectedForBattle(bool selected) { isSelectedForBattle = selected; }
  int GetDamageLevel() const { return damageLevel; }
  void SetDamageLevel(int level) { damageLevel = level; }
  int GetFrequencyLevel() const { return frequencyLevel; }
  void SetFrequencyLevel(int level) { frequencyLevel = level; }
  int GetAccuracyLevel() const { return accuracyLevel; }
  void SetAccuracyLevel(int level) { accuracyLevel = level; }
  float GetDamage() const { return damage; }
  void SetDamage(float v) { damage = v; }
  float GetAttackFrequency() const { return attackFrenquency; }
  void SetAttackFrequency(float v) { attackFrenquency = v; }
  float GetAccuracy() const { return accuracy; }
  void SetAccuracy(float v) { accuracy = v; }
  int GetMaxGunLoad() const { return maxGunLoad; }
  int GetCapacity() const { return capacity; }
  int GetMaxCapacity() const { return maxCapacity; }
  const engine::Vector2& GetDeflection() const { return deflection; }
  float GetSpeedDrag() const { return speedDrag; }
  float GetLastShootTime() const { return lastShootTime; }
  float GetHitForce() const { return hitForce; }
  float GetRange() const { return range; }
  // A field nothing sets: the purchase price is WConf's price.
  int GetPrice() const { return price; }
  engine::GameObject* GetGun() const { return gun.get(); }

 protected:
  Weapon() = default;
  // The configured values of Name's record and the class counter = initBullet; false (logged)
  // when the configuration has no such weapon.
  bool ApplyConfig();
  // Enables or disables the renderer of the model's "Bone01" (or its "Bone02").
  void SetGunVisible(bool visible);
  // Shows or hides the muzzle flash (the renderer of `gunfire`), when there is one.
  void SetMuzzleFlash(bool visible);
  // gun = a copy of the model template at the player's position and rotation (the origin
  // without a player); no model for a null template.
  void MakeGun(const engine::GameObject* model);
  // gunfire = the model's muzzle-flash child "gun_fire_new".
  void FindGunfire();

  // The aim ray, 1000 long: from the battle camera through the reticle's pixel, or (with
  // `fromPlayerWhenTopDown` under the top-down camera) from 0.5 above the player along its
  // forward direction.
  engine::Ray AimRay(bool fromPlayerWhenTopDown) const;
  // The camera's point 1000 ahead: where a shot into the open sky aims.
  engine::Vector3 SkyPoint() const;
  // The point lies more than 2 ahead of the player along its forward axis.
  bool IsFar(const engine::Vector3& point) const;
  // aimTarget = the first hit of the aim ray on `mask`, or SkyPoint; true on a hit.
  bool AimPoint(int mask, bool fromPlayerWhenTopDown, engine::RaycastHit* hit = nullptr);
  // What one hitscan hit does: an enemy not dead is hit within range or by the accuracy roll
  // (critical below 70 on the roll), a crate takes the damage; far hits spark.
  void HitscanHit(const engine::RaycastHit& hit, const engine::Vector3& rayDir, bool far, bool logBox);
  // A spark at a far hit (the pooled guns keep them).
  virtual void SpawnSpark(const engine::Vector3& /*at*/, const engine::Vector3& /*lookAlong*/) {}

  engine::Ref<engine::GameObject> projectile;
  // The battle camera, its camera component and transform (bound by Init).
  engine::Ref<BaseCameraScript> gameCamera;
  engine::Ref<engine::Camera> cameraComponent;
  engine::Ref<engine::Transform> cameraTransform;
  engine::Ref<engine::Transform> rightGun;
  engine::Ref<engine::GameObject> gunfire;
  engine::Ref<engine::GameObject> gun;
  engine::Ref<engine::Transform> weaponBoneTrans;
  engine::Ref<ResourceConfigScript> rConf;
  engine::Ref<engine::AudioSource> shootAudio;
  const GameConfig* gConfig = nullptr;
  GameScene* gameScene = nullptr;  // re-bound by every battle's Init
  Player* player = nullptr;
  engine::Vector3 aimTarget;
  float hitForce = 0;
  float range = 0;
  float lastShootTime = 0;
  int maxCapacity = 0;
  int maxGunLoad = 0;
  int capacity = 0;
  int bulletCount = 0;
  float maxDeflection = 0;
  engine::Vector2 deflection;
  float damage = 0;
  float attackFrenquency = 0;
  float accuracy = 0;
  float speedDrag = 0;
  int damageLevel = 0;
  int frequencyLevel = 0;
  int accuracyLevel = 0;
  const WeaponConfig* wConf = nullptr;
  bool isSelectedForBattle = false;
  WeaponExistState exist = WeaponExistState::Locked;
  std::string name;
  int price = 0;
};

}  // namespace Dunmarsh
