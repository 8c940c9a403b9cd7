#include "arena/core/Sniper.h"

#include "arena/core/GameConfig.h"
#include "arena/core/ResourceConfigScript.h"
#include "uikit/AutoRect.h"

namespace Dunmarsh {

int Sniper::sbulletCount = 0;
engine::Rect Sniper::lockAreaRect;
bool Sniper::lockAreaSet = false;

Sniper::Sniper() {
  if (!lockAreaSet) {
    lockAreaRect = AutoRect::AutoPos(engine::Rect(630, 300, 500, 250));
    lockAreaSet = true;
  }
}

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

void Sniper::StopFire() {
  nearestEnemyInfoList.clear();
  locked = false;
}

}  // namespace Dunmarsh
