#include "arena/core/AssaultRifle.h"

#include "arena/core/GameApp.h"
#include "arena/core/NameTables.h"
#include "arena/core/ResourceConfigScript.h"
#include "engine/audio/AudioSource.h"

namespace Dunmarsh {

int AssaultRifle::sbulletCount = 0;

AssaultRifle::AssaultRifle() {
  maxCapacity = kMaxBullets;
  isSelectedForBattle = false;
}

void AssaultRifle::LoadConfig() {
  Weapon::LoadConfig();
  ApplyConfig();
}

void AssaultRifle::Init() {
  Weapon::Init();
  hitForce = 20;
  FindGunfire();
}

void AssaultRifle::CreateGun() {
  ResourceConfigScript* r = rConf.get();
  const engine::GameObject* model = nullptr;
  if (r) {
    if (name == GunName::M4) model = r->m4.get();
    else if (name == GunName::AK47) model = r->ak47.get();
    else if (name == GunName::MP5) model = r->mp5.get();
    else if (name == GunName::AUG) model = r->aug.get();
    else if (name == GunName::P90) model = r->p90.get();
  }
  MakeGun(model);
}

void AssaultRifle::Fire(float /*deltaTime*/) {}

void AssaultRifle::StopFire() {
  if (shootAudio) shootAudio->Stop();
  SetMuzzleFlash(false);
}

}  // namespace Dunmarsh
