#include "arena/core/LaserGun.h"

#include "arena/core/GameConfig.h"
#include "arena/core/ResourceConfigScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"

namespace Dunmarsh {

float LaserGun::sbulletCount = 0;

void LaserGun::LoadConfig() {
  Weapon::LoadConfig();
  if (!ApplyConfig()) return;
  flySpeed = gConfig->GetWeaponConfig(name)->flySpeed;
}

void LaserGun::Init() {
  Weapon::Init();
  maxCapacity = kMaxBullets;
  FindGunfire();
}

void LaserGun::CreateGun() { MakeGun(rConf ? rConf->lasergun.get() : nullptr); }

void LaserGun::Fire(float /*deltaTime*/) {}

void LaserGun::StopFire() {
  if (laserObj) engine::Object::Destroy(laserObj.get());
  laserObj = nullptr;
  if (shootAudio) shootAudio->Stop();
  SetMuzzleFlash(false);
}

void LaserGun::PlayShootAudio() {
  if (shootAudio) shootAudio->Play();
}

void LaserGun::SetShootTimeNow() { lastShootTime = engine::Time::time(); }

}  // namespace Dunmarsh
