/*
 * Keeps one beam object alive while fire is held. Fire creates it, FireUpdate moves and stretches
 * it every call and damages crates at the fire rate, and StopFire destroys it. A null laserObj
 * means that there is no beam, and the methods use that to decide whether to create, update or
 * remove one.
 */
#include "arena/core/LaserGun.h"

#include "arena/core/GameConfig.h"
#include "arena/core/ResourceConfigScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"

#include <vector>

#include "arena/core/AudioPlayer.h"
#include "arena/core/GameScene.h"
#include "arena/core/NameTables.h"
#include "arena/core/WoodBoxScript.h"
#include "engine/audio/AudioSource.h"
#include "arena/core/ProjectileScript.h"
#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"

namespace Dunmarsh {

float LaserGun::sbulletCount = 0;

void LaserGun::LoadConfig() {
  Weapon::LoadConfig();
  // The lookup below dereferences the weapon's entry, so it must not run when the configuration
  // could not be applied.
  if (!ApplyConfig()) return;
  flySpeed = gConfig->GetWeaponConfig(name)->flySpeed;
}

void LaserGun::Init() {
  Weapon::Init();
  maxCapacity = kMaxBullets;
  FindGunfire();
}

void LaserGun::CreateGun() { MakeGun(rConf ? rConf->lasergun.get() : nullptr); }

void LaserGun::Fire(float /*deltaTime*/) {
  SetMuzzleFlash(true);
  const int mask = (1 << PhysicsLayer::ENEMY) | (1 << PhysicsLayer::WALL) | (1 << PhysicsLayer::FLOOR);
  AimPoint(mask, false);
  // Without a muzzle object the beam starts at the gun, and without a gun at the origin.
  engine::Vector3 from = gunfire ? gunfire->transform()->position() : (rightGun ? rightGun->position() : engine::Vector3());
  engine::Vector3 d = (aimTarget - from).normalized();
  // Repeated calls leave an existing beam alone. The projectile's values are therefore set once
  // per beam, while the crate damage in FireUpdate reads the weapon's current damage.
  if (!laserObj && rConf && rConf->laser) {
    laserObj = engine::GameObject::Instantiate(rConf->laser.get(), from, engine::Quaternion::LookRotation(d));
    if (auto* p = laserObj->GetComponent<ProjectileScript>()) {
      p->dir = d;
      p->explodeRadius = 0;
      p->flySpeed = flySpeed;
      p->life = 8;
      p->hitForce = hitForce;
      p->damage = damage;
      p->SetGunType(WeaponType::LaserGun);
    }
  }
  lastShootTime = engine::Time::time();
}

void LaserGun::FireUpdate(float /*deltaTime*/) {
  if (!laserObj) return;
  // The beam passes through enemies: it stretches to the first wall or floor.
  const int mask = (1 << PhysicsLayer::WALL) | (1 << PhysicsLayer::FLOOR);
  bool hit = AimPoint(mask, false);
  engine::Vector3 from = gunfire ? gunfire->transform()->position() : (rightGun ? rightGun->position() : engine::Vector3());
  engine::Vector3 d = (aimTarget - from).normalized();
  engine::Transform* beam = laserObj->transform();
  beam->SetPosition(from);
  beam->LookAt(aimTarget);
  // On a miss the beam still turns to the aim point but keeps its last length.
  if (hit) {
    engine::Vector3 scale = beam->localScale();
    // Half the distance divided by 30: a target 60 m away gives a z scale of 1, one 15 m away
    // gives 0.25.
    scale.z = (aimTarget - from).magnitude() * 0.5f / 30;
    beam->SetLocalScale(scale);
  }
  float now = engine::Time::time();
  // d has unit length, so the spark sits 1 m in front of the surface.
  engine::Vector3 spark = aimTarget - d;
  engine::Vector3 eye = cameraTransform ? cameraTransform->position() : from;
  // Sparks come at most once per 0.03 s, and only more than 3 m from the camera (9 is the square).
  if (now - lastLaserHitInitiatTime > 0.03f && (spark - eye).sqrMagnitude() > 9 && rConf && rConf->laserHit) {
    engine::GameObject::Instantiate(rConf->laserHit.get(), spark, engine::Quaternion::identity());
    lastLaserHitInitiatTime = now;
  }
  // Everything above follows the aim on each call; the damage and the sound below wait for the
  // fire rate.
  if (!CouldMakeNextShoot()) return;
  if (auto* beamCollider = laserObj->GetComponent<engine::Collider>()) {
    // The conditional yields a temporary copy of the list, so the loop is unaffected if a hit
    // changes the scene's own list. Crates are matched by overlapping bounds, not by a ray, so one
    // shot can damage several.
    for (const engine::Ref<engine::GameObject>& box : gameScene ? gameScene->GetWoodBoxes() : std::vector<engine::Ref<engine::GameObject>>{}) {
      if (!box) continue;
      auto* c = box->GetComponent<engine::Collider>();
      if (c && c->bounds().Intersects(beamCollider->bounds()))
        if (auto* script = box->GetComponent<WoodBoxScript>()) script->OnHit(damage);
    }
  }
  if (shootAudio && !shootAudio->isPlaying()) AudioPlayer::PlayAudio(shootAudio.get());
  lastShootTime = now;
}

void LaserGun::StopFire() {
  if (laserObj) engine::Object::Destroy(laserObj.get());
  // Cleared so that the next Fire builds a new beam.
  laserObj = nullptr;
  if (shootAudio) shootAudio->Stop();
  SetMuzzleFlash(false);
}

void LaserGun::PlayShootAudio() {
  if (shootAudio) shootAudio->Play();
}

void LaserGun::SetShootTimeNow() { lastShootTime = engine::Time::time(); }

}  // namespace Dunmarsh
