#include "arena/core/ShotGun.h"

#include "arena/core/NameTables.h"
#include "arena/core/ResourceConfigScript.h"

namespace Dunmarsh {

int ShotGun::sbulletCount = 0;

ShotGun::ShotGun() {
  maxCapacity = kMaxBullets;
  isSelectedForBattle = false;
}

void ShotGun::LoadConfig() {
  Weapon::LoadConfig();
  ApplyConfig();
}

void ShotGun::Init() {
  Weapon::Init();
  hitForce = 20;
  FindGunfire();
}

void ShotGun::CreateGun() {
  ResourceConfigScript* r = rConf.get();
  const engine::GameObject* model = nullptr;
  if (r) {
    if (name == GunName::WINCHESTER1200) model = r->winchester1200.get();
    else if (name == GunName::REMINGTON870) model = r->remington870.get();
    else if (name == GunName::XM1014) model = r->xm1014.get();
  }
  MakeGun(model);
}

void ShotGun::Fire(float /*deltaTime*/) {}

void ShotGun::StopFire() { SetMuzzleFlash(false); }

}  // namespace Dunmarsh
