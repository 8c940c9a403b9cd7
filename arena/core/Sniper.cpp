#include "arena/core/Sniper.h"

#include "arena/core/GameConfig.h"
#include "arena/core/ResourceConfigScript.h"

namespace Dunmarsh {

int Sniper::sbulletCount = 0;

Sniper::Sniper() = default;

void Sniper::LoadConfig() {
  Weapon::LoadConfig();
  if (!ApplyConfig()) return;
  flySpeed = gConfig->GetWeaponConfig(name)->flySpeed;
}

void Sniper::Init() {
  Weapon::Init();
  hitForce = 60;
  maxCapacity = kMaxBullets;
  locked = false;
}

void Sniper::CreateGun() { MakeGun(rConf ? rConf->sniper.get() : nullptr); }

void Sniper::Fire(float /*deltaTime*/) {}

void Sniper::StopFire() { locked = false; }

}  // namespace Dunmarsh
