/*
 * Carries a weapon from configured numbers to damage on a target. LoadConfig caches the
 * configuration and ApplyConfig copies one record into the fields, which Upgrade then changes step
 * by step. Init binds scene, player and camera, has the derived class build its model, and leaves
 * that model hidden with the fire stopped. For a shot, AimPoint picks aimTarget and HitscanHit
 * applies the result to an enemy or a crate. Ammunition passes through the virtual counter pair,
 * whose base version stores nothing.
 */
#include "arena/core/Weapon.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "arena/core/BaseCameraScript.h"
#include "arena/core/Enemy.h"
#include "arena/core/EnemyState.h"
#include "arena/core/GameApp.h"
#include "arena/core/GameConfig.h"
#include "arena/core/GameScene.h"
#include "arena/core/GameState.h"
#include "arena/core/NameTables.h"
#include "arena/core/Player.h"
#include "arena/core/ResourceConfigScript.h"
#include "arena/core/WoodBoxScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "uikit/Math.h"

namespace Dunmarsh {

namespace {

// One static record stands in when wConf is null, so callers can bind a reference that outlives
// the expression.
const UpgradeConfig& ZeroUpgrade() {
  static const UpgradeConfig zero;
  return zero;
}

// A float turned to int the way a cast would, with out-of-range values held at the ends.
int ToIntTruncated(float v) {
  // NaN is the one value unequal to itself, and casting it to int is undefined.
  if (!(v == v)) return 0;
  // As a float, 2147483647 rounds up to 2147483648, the first value that no longer fits an int; >=
  // therefore has to catch it before the cast.
  if (v >= 2147483647.0f) return INT32_MAX;
  if (v <= -2147483648.0f) return INT32_MIN;
  return static_cast<int>(v);
}

}  // namespace

Weapon::~Weapon() = default;

std::string Weapon::GetWeaponNameEnd(WeaponType wType) {
  switch (wType) {
    case WeaponType::ShotGun:
      return "_Shotgun";
    case WeaponType::RocketLauncher:
    case WeaponType::Sniper:
      return "_RPG";
    case WeaponType::Saw:
      return "_Saw";
    default:
      return "";
  }
}

// Only caches the pointer here. The fields stay as they are until ApplyConfig runs, which finds no
// record while gConfig is null.
void Weapon::LoadConfig() { gConfig = &GameApp::GetInstance()->GetGameConfig(); }

// A missing record returns before any field is written, so the earlier values survive. On success
// damage, rate and accuracy go back to their base values while the levels stay untouched, so
// upgraded values have to be set after this call.
bool Weapon::ApplyConfig() {
  const WeaponConfig* conf = gConfig ? gConfig->GetWeaponConfig(name) : nullptr;
  if (!conf) {
    engine::Debug::LogWarning("weapon \"" + name + "\" has no configuration");
    return false;
  }
  damage = conf->damageConf.baseData;
  attackFrenquency = conf->attackRateConf.baseData;
  accuracy = conf->accuracyConf.baseData;
  speedDrag = conf->moveSpeedDrag;
  range = conf->range;
  maxGunLoad = conf->initBullet;
  // The counter belongs to the weapon kind, so this resets the ammunition of every weapon of that
  // kind.
  SetBulletCount(conf->initBullet);
  return true;
}

// The order matters: player and camera come from the scene, and the registry and player must be
// bound before CreateGun, since MakeGun places the copy at the avatar. Each lookup tolerates a
// null predecessor and passes the null on.
void Weapon::Init() {
  GameApp* app = GameApp::GetInstance();
  gameScene = app->GetGameScene();
  rConf = app->GetResourceConfig();
  player = gameScene ? gameScene->GetPlayer() : nullptr;
  gameCamera = gameScene ? gameScene->GetCamera() : nullptr;
  cameraComponent = gameCamera ? gameCamera->GetComponent<engine::Camera>() : nullptr;
  cameraTransform = gameCamera ? gameCamera->CameraTransform() : nullptr;
  aimTarget = engine::Vector3();
  projectile = rConf ? rConf->projectile.get() : nullptr;
  hitForce = 0;
  engine::Transform* avatar = player ? player->GetTransform() : nullptr;
  weaponBoneTrans = avatar ? avatar->Find(BoneName::WEAPON_PATH) : nullptr;
  CreateGun();
  if (gun && weaponBoneTrans) gun->transform()->SetParent(weaponBoneTrans.get(), true);
  // Reads gun, so it has to follow CreateGun; run earlier it would bind the previous model or
  // null.
  BindGunAndFire();
  GunOff();
}

void Weapon::BindGunAndFire() {
  rightGun = gun ? gun->transform() : nullptr;
  shootAudio = gun ? gun->GetComponent<engine::AudioSource>() : nullptr;
}

// Adds one gun load to capacity, not to the class counter. The sum is widened so it can't overflow
// before clamping: capacity 20 plus load 30 with maxCapacity 40 gives 40.
void Weapon::GetBullet() {
  long long c = static_cast<long long>(capacity) + maxGunLoad;
  capacity = static_cast<int>(std::clamp<long long>(c, 0, maxCapacity));
}

void Weapon::MaxBullet() { SetBulletCount(maxGunLoad); }

void Weapon::SetGunVisible(bool visible) {
  if (!gun) return;
  engine::Transform* bone = gun->transform()->Find("Bone01");
  if (!bone) return;
  auto* renderer = bone->gameObject()->GetComponent<engine::Renderer>();
  // Some models carry the renderer one bone deeper, so Bone02 is searched below Bone01 and not
  // from the root. A model with neither is left as it is.
  if (!renderer) {
    engine::Transform* second = bone->Find("Bone02");
    renderer = second ? second->gameObject()->GetComponent<engine::Renderer>() : nullptr;
  }
  if (renderer) renderer->SetEnabled(visible);
}

void Weapon::SetMuzzleFlash(bool visible) {
  if (!gunfire) return;
  if (auto* renderer = gunfire->GetComponent<engine::Renderer>()) renderer->SetEnabled(visible);
}

void Weapon::MakeGun(const engine::GameObject* model) {
  if (!model) {
    engine::Debug::LogWarning("weapon \"" + name + "\" has no model");
    gun = nullptr;
    return;
  }
  engine::Transform* avatar = player ? player->GetTransform() : nullptr;
  gun = engine::GameObject::Instantiate(model, avatar ? avatar->position() : engine::Vector3(),
                                        avatar ? avatar->rotation() : engine::Quaternion::identity());
}

// Searches the current model, so it belongs after MakeGun; without a gun or a flash child gunfire
// becomes null and SetMuzzleFlash does nothing.
void Weapon::FindGunfire() {
  engine::Transform* flash = gun ? gun->transform()->Find("gun_fire_new") : nullptr;
  gunfire = flash ? flash->gameObject() : nullptr;
}

void Weapon::GunOn() { SetGunVisible(true); }

void Weapon::GunOff() {
  SetGunVisible(false);
  StopFire();
}

bool Weapon::HaveBullets() {
  if (GetBulletCount() != 0) return true;
  StopFire();
  return false;
}

// attackFrenquency is the seconds between shots, so a smaller value fires faster.
bool Weapon::CouldMakeNextShoot() const {
  return engine::Time::time() - lastShootTime > attackFrenquency;
}

void Weapon::AddBullets(int num) {
  // The bonus applies to the amount added, not to the total: 7 bullets become 8.4, truncated to 8.
  if (GameApp::GetInstance()->GetGameState().GetAvatar() == AvatarType::Marine)
    num = ToIntTruncated(static_cast<float>(num) * 1.2f);
  long long total = static_cast<long long>(GetBulletCount()) + num;
  SetBulletCount(static_cast<int>(std::clamp<long long>(total, 0, kMaxBullets)));
}

// Truncation never rounds up: 1.239 scales to 123.9, is cut to 123 and returns about 1.23.
float Weapon::TruncateTwoDecimals(float v) {
  float scaled = v * 100.0f;
  return static_cast<float>(std::trunc(scaled)) / 100.0f;
}

void Weapon::Upgrade(float power, float frequency, float accur) {
  if (power != 0) {
    damage = TruncateTwoDecimals(damage + power);
    ++damageLevel;
  }
  // Subtracted, unlike the other two, because an upgrade shortens the wait between shots.
  if (frequency != 0) {
    attackFrenquency = TruncateTwoDecimals(attackFrenquency - frequency);
    ++frequencyLevel;
  }
  if (accur != 0) {
    accuracy = TruncateTwoDecimals(accuracy + accur);
    ++accuracyLevel;
  }
  if (damageLevel + frequencyLevel + accuracyLevel == 10)
    GameApp::GetInstance()->GetGameState().GetAchievement().UpgradeTenTimes();
}

// A preview that changes nothing. The growth factor comes from wConf, set through SetWConf, and
// not from the record ApplyConfig looked up by name. With damage 20 and upFactor 0.1 it shows 22.
float Weapon::GetNextLevelDamage() const {
  const UpgradeConfig& c = wConf ? wConf->damageConf : ZeroUpgrade();
  return Math::SignificantFigures(damage + damage * c.upFactor, 4);
}

float Weapon::GetNextLevelFrequency() const {
  const UpgradeConfig& c = wConf ? wConf->attackRateConf : ZeroUpgrade();
  return Math::SignificantFigures(attackFrenquency - attackFrenquency * c.upFactor, 4);
}

float Weapon::GetNextLevelAccuracy() const {
  const UpgradeConfig& c = wConf ? wConf->accuracyConf : ZeroUpgrade();
  return Math::SignificantFigures(accuracy + accuracy * c.upFactor, 4);
}

// The level equal to maxLevel already counts as the maximum: with maxLevel 8, level 8 answers
// true.
bool Weapon::IsMaxLevelDamage() const {
  return (wConf ? wConf->damageConf : ZeroUpgrade()).maxLevel <= static_cast<float>(damageLevel);
}

bool Weapon::IsMaxLevelCD() const {
  return (wConf ? wConf->attackRateConf : ZeroUpgrade()).maxLevel <= static_cast<float>(frequencyLevel);
}

bool Weapon::IsMaxLevelAccuracy() const {
  return (wConf ? wConf->accuracyConf : ZeroUpgrade()).maxLevel <= static_cast<float>(accuracyLevel);
}

// The growth compounds and the rounding comes last: base 1000, factor 0.5 and level 2 give 1500,
// then 2250, cut to 2200. A result below 100 becomes 0.
int Weapon::UpgradePrice(float basePrice, float upPriceFactor, int level) {
  float p = basePrice;
  for (int i = 0; i < level; ++i) p = p * (1.0f + upPriceFactor);
  return ToIntTruncated(p) / 100 * 100;
}

int Weapon::GetDamageUpgradePrice() const {
  const UpgradeConfig& c = wConf ? wConf->damageConf : ZeroUpgrade();
  return UpgradePrice(c.basePrice, c.upPriceFactor, damageLevel);
}

int Weapon::GetFrequencyUpgradePrice() const {
  const UpgradeConfig& c = wConf ? wConf->attackRateConf : ZeroUpgrade();
  return UpgradePrice(c.basePrice, c.upPriceFactor, frequencyLevel);
}

int Weapon::GetAccuracyUpgradePrice() const {
  const UpgradeConfig& c = wConf ? wConf->accuracyConf : ZeroUpgrade();
  return UpgradePrice(c.basePrice, c.upPriceFactor, accuracyLevel);
}

}  // namespace Dunmarsh

namespace Dunmarsh {

// Without a camera component the ray starts at the avatar whatever the flag says, and without an
// avatar as well it runs forward from the origin.
engine::Ray Weapon::AimRay(bool fromPlayerWhenTopDown) const {
  engine::Transform* avatar = player ? player->GetTransform() : nullptr;
  bool topDown = gameCamera && gameCamera->GetCameraType() == CameraType::TopWatchingCamera;
  if ((fromPlayerWhenTopDown && topDown && avatar) || !cameraComponent) {
    if (!avatar) return engine::Ray(engine::Vector3(), engine::Vector3::forward());
    return engine::Ray(avatar->position() + engine::Vector3(0, 0.5f, 0), avatar->forward());
  }
  engine::Vector2 reticle = gameCamera->ReticlePosition();
  float height = static_cast<float>(cameraComponent->pixelHeight());
  // The reticle's y is flipped against the pixel height: at height 600, a reticle y of 200 becomes
  // screen y 400.
  return cameraComponent->ScreenPointToRay(engine::Vector3(reticle.x, height - reticle.y, 0));
}

engine::Vector3 Weapon::SkyPoint() const {
  return cameraTransform ? cameraTransform->TransformPoint(engine::Vector3(0, 0, 1000)) : engine::Vector3(0, 0, 1000);
}

// Measures depth in the avatar's local space, not straight distance, so a point beside or behind
// the player is not far. Without a player the answer is false.
bool Weapon::IsFar(const engine::Vector3& point) const {
  engine::Transform* avatar = player ? player->GetTransform() : nullptr;
  return avatar && avatar->InverseTransformPoint(point).z > Constant::SPARK_MIN_DISTANCE;
}

// aimTarget is set on both paths, but out is written only on a hit, so callers must check the
// result before reading it.
bool Weapon::AimPoint(int mask, bool fromPlayerWhenTopDown, engine::RaycastHit* out) {
  engine::Ray ray = AimRay(fromPlayerWhenTopDown);
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(ray, &hit, 1000, mask)) {
    aimTarget = hit.point;
    if (out) *out = hit;
    return true;
  }
  aimTarget = SkyPoint();
  return false;
}

void Weapon::HitscanHit(const engine::RaycastHit& hit, const engine::Vector3& rayDir, bool far, bool logBox) {
  engine::GameObject* object = hit.collider ? hit.collider->gameObject() : nullptr;
  if (!object) return;
  float buff = player ? player->PowerBuff() : 1;
  // rfind with position 0 tests only the start of the name, making this a prefix check; the full
  // name is then the enemy's key in the scene.
  if (object->name.rfind(ConstData::ENEMY_NAME, 0) == 0) {
    Enemy* enemy = gameScene ? gameScene->GetEnemyByID(object->name) : nullptr;
    // Leaves before the spark, so shots at dead or unknown enemies show nothing.
    if (!enemy || enemy->GetState() == Enemy::DEAD_STATE) return;
    if (far) SpawnSpark(hit.point, -rayDir);
    DamageProperty dp;
    dp.hitForce = rayDir * hitForce;
    dp.damage = damage * buff;
    int r = engine::Random::RangeI(0, 100);
    // Squared values avoid a square root. Inside range the hit is certain; beyond it the roll must
    // fall below accuracy. The same roll decides the critical: at long range with accuracy 80, a
    // roll of 75 hits without a critical, while with accuracy 70 or less every such hit is
    // critical.
    if (enemy->GetSqrDistanceFromPlayer() < range * range || static_cast<float>(r) < accuracy)
      enemy->OnHit(dp, GetWeaponType(), r < 70);
    return;
  }
  if (far) SpawnSpark(hit.point, -rayDir);
  // Crates skip the range and accuracy test and take the buffed damage on any hit.
  if (object->layer == PhysicsLayer::WOODBOX) {
    if (logBox) engine::Debug::Log(object->name);
    if (auto* box = object->GetComponent<WoodBoxScript>()) box->OnHit(damage * buff);
  }
}

}  // namespace Dunmarsh
