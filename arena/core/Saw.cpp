#include "arena/core/Saw.h"

#include "arena/core/ResourceConfigScript.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace Dunmarsh {

float Saw::sbulletCount = 0;

Saw::Saw() {
  maxCapacity = kMaxBullets;
  isSelectedForBattle = false;
}

void Saw::LoadConfig() {
  Weapon::LoadConfig();
  ApplyConfig();
}

void Saw::Init() {
  Weapon::Init();
  hitForce = 20;
  FindGunfire();
}

void Saw::CreateGun() { MakeGun(rConf ? rConf->saw.get() : nullptr); }

void Saw::Fire(float /*deltaTime*/) {}

void Saw::StopFire() { SetMuzzleFlash(false); }

void Saw::SetBladesVisible(bool visible) {
  if (!gun) return;
  for (const char* blade : {"Saw01", "Saw02"}) {
    engine::Transform* t = gun->transform()->Find(blade);
    if (!t) continue;
    if (auto* renderer = t->gameObject()->GetComponent<engine::Renderer>()) renderer->SetEnabled(visible);
  }
}

void Saw::GunOn() { SetBladesVisible(true); }

void Saw::GunOff() {
  SetBladesVisible(false);
  StopFire();
}

}  // namespace Dunmarsh
