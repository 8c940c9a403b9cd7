/*
 * Fires instant-hit shots and draws them with pooled bullets, tracers and sparks. Init sets up the
 * three pools and has to run before any shot; DoLogic then has to be called regularly, since it
 * drives their timed clean-up. While fire is held, FireUpdate lets the aim deflection drift, Fire
 * traces the aim ray and applies the hit, and StopFire resets the drift.
 */
#include "arena/core/MachineGun.h"

#include "arena/core/ResourceConfigScript.h"
#include "engine/core/Clock.h"

#include <algorithm>
#include <cmath>

#include "arena/core/AudioPlayer.h"
#include "arena/core/FireLineScript.h"
#include "arena/core/NameTables.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"

namespace Dunmarsh {

int MachineGun::sbulletCount = 0;

void MachineGun::LoadConfig() {
  Weapon::LoadConfig();
  ApplyConfig();
}

void MachineGun::Init() {
  Weapon::Init();
  maxCapacity = kMaxBullets;
  // Set after the base Init, so these values stand whatever it assigned.
  hitForce = 20;
  maxDeflection = 4;
  FindGunfire();
  bulletsObjectPool.Init("Bullets", rConf ? rConf->bullets.get() : nullptr, 6, 1);
  firelineObjectPool.Init("Firelines", rConf ? rConf->fireline.get() : nullptr, 20, 0.5f);
  sparksObjectPool.Init("Sparks", rConf ? rConf->hitparticles.get() : nullptr, 3, 0.22f);
}

void MachineGun::DoLogic() {
  bulletsObjectPool.AutoDestruct();
  firelineObjectPool.AutoDestruct();
  sparksObjectPool.AutoDestruct();
}

void MachineGun::SpawnSpark(const engine::Vector3& at, const engine::Vector3& lookAlong) {
  sparksObjectPool.CreateObject(at, lookAlong);
}

void MachineGun::FireUpdate(float) {
  // A random walk rather than a fresh offset: each step starts from the last one and is clamped,
  // so 3.8 plus 0.4 stops at 4.
  deflection.x = std::clamp(deflection.x + engine::Random::RangeF(-0.5f, 0.5f), -maxDeflection, maxDeflection);
  deflection.y = std::clamp(deflection.y + engine::Random::RangeF(-0.5f, 0.5f), -maxDeflection, maxDeflection);
}

void MachineGun::CreateGun() { MakeGun(rConf ? rConf->gatlin.get() : nullptr); }

bool MachineGun::CouldMakeNextShoot() const {
  return engine::Time::time() - lastShootTime > kBattleInterval;
}

void MachineGun::Fire(float /*deltaTime*/) {
  SetMuzzleFlash(true);
  const int mask = (1 << PhysicsLayer::ENEMY) | (1 << PhysicsLayer::WALL) | (1 << PhysicsLayer::FLOOR) |
                   (1 << PhysicsLayer::WOODBOX);
  engine::Ray ray = AimRay(true);
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(ray, &hit, 1000, mask)) {
    // Nothing to show and no shot counted: the next frame tries again.
    aimTarget = SkyPoint();
    return;
  }
  aimTarget = hit.point;
  engine::Transform* muzzle = gunfire ? gunfire->transform() : rightGun.get();
  // Without a muzzle or a gun the shot starts at the ray's origin, and no tracers are drawn.
  engine::Vector3 muzzlePos = muzzle ? muzzle->position() : ray.origin;
  engine::Vector3 gunPos = rightGun ? rightGun->position() : muzzlePos;
  engine::Vector3 d = (aimTarget - muzzlePos).normalized();
  bool far = IsFar(aimTarget);
  if (far && muzzle) {
    // The five tracers form a cross: even i gives sideways offsets of -3, 0 and 3, odd i gives
    // vertical ones of -1.5 and 1.5.
    for (int i = -2; i <= 2; ++i) {
      engine::Vector3 axis = i % 2 == 0 ? engine::Vector3::left() : engine::Vector3::up();
      engine::Vector3 at = muzzle->TransformPoint(axis * (static_cast<float>(i) * 1.5f));
      // Each tracer also starts 2 to 4 m ahead along the shot, the middle one closest to the
      // muzzle.
      engine::GameObject* line = firelineObjectPool.CreateObject(at + d * static_cast<float>(std::abs(i) + 2), d);
      if (!line) {
        engine::Debug::Log("fire line obj null");
        // A pool that returns nothing costs one tracer; the hit below still counts.
        continue;
      }
      line->transform()->Rotate(engine::Vector3(180, 0, 0));
      if (auto* script = line->GetComponent<FireLineScript>()) {
        script->transform()->Rotate(engine::Vector3(90, 0, 0));
        // All five share the same end points, whatever their offset at the start.
        script->beginPos = gunPos;
        script->endPos = hit.point;
      }
    }
  }
  bulletsObjectPool.CreateObject(gunPos, far ? d : engine::Vector3());
  HitscanHit(hit, ray.direction, far, false);
  // The sound is not restarted while it still plays, since shots can follow one another faster
  // than it ends.
  if (shootAudio && !shootAudio->isPlaying()) AudioPlayer::PlayAudio(shootAudio.get());
  // Reached only after a hit, so only such a shot starts the kBattleInterval wait.
  lastShootTime = engine::Time::time();
}

void MachineGun::StopFire() {
  // The next burst starts again without any drift.
  deflection = engine::Vector2();
  SetMuzzleFlash(false);
}

}  // namespace Dunmarsh
