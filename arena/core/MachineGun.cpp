#include "arena/core/MachineGun.h"

#include "arena/core/ResourceConfigScript.h"
#include "engine/core/Clock.h"

namespace Dunmarsh {

int MachineGun::sbulletCount = 0;

void MachineGun::LoadConfig() {
  Weapon::LoadConfig();
  ApplyConfig();
}

void MachineGun::Init() {
  Weapon::Init();
  maxCapacity = kMaxBullets;
  hitForce = 20;
  maxDeflection = 4;
  FindGunfire();
}

void MachineGun::CreateGun() { MakeGun(rConf ? rConf->gatlin.get() : nullptr); }

bool MachineGun::CouldMakeNextShoot() const {
  return engine::Time::time() - lastShootTime > kBattleInterval;
}

void MachineGun::Fire(float /*deltaTime*/) {}

void MachineGun::StopFire() {
  deflection = engine::Vector2();
  SetMuzzleFlash(false);
}

}  // namespace Dunmarsh
