#include "arena/core/GrenadeRifle.h"

#include "arena/core/ResourceConfigScript.h"
#include "engine/scene/Transform.h"

namespace Dunmarsh {

void GrenadeRifle::Init() {
  Weapon::Init();
  attackFrenquency = 1.5f;
  maxCapacity = 100;
  maxGunLoad = 10;
  capacity = 10;
  bulletCount = 10;
  hitForce = 10;
}

void GrenadeRifle::CreateGun() {
  const engine::GameObject* model = rConf ? rConf->m4.get() : nullptr;
  if (!model || !weaponBoneTrans) {
    MakeGun(model);
    return;
  }
  gun = engine::GameObject::Instantiate(model, weaponBoneTrans->position(), weaponBoneTrans->rotation());
}

void GrenadeRifle::Fire(float /*deltaTime*/) {}

}  // namespace Dunmarsh
