#include "arena/core/RocketLauncher.h"

#include "arena/core/GameConfig.h"
#include "arena/core/ResourceConfigScript.h"

namespace Dunmarsh {

int RocketLauncher::sbulletCount = 0;

RocketLauncher::RocketLauncher() {
  maxCapacity = kMaxBullets;
  isSelectedForBattle = false;
}

void RocketLauncher::LoadConfig() {
  Weapon::LoadConfig();
  if (!ApplyConfig()) return;
  rocketFlySpeed = gConfig->GetWeaponConfig(name)->flySpeed;
}

void RocketLauncher::Init() {
  Weapon::Init();
  hitForce = 30;
}

void RocketLauncher::CreateGun() { MakeGun(rConf ? rConf->rpgGun.get() : nullptr); }

void RocketLauncher::Fire(float /*deltaTime*/) {}

}  // namespace Dunmarsh
