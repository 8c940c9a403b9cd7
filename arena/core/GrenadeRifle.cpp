/*
 * Gives the launcher its own numbers over the base weapon's, places its model at the weapon bone
 * and fires grenades at the aim point. The base Init must run first, or it could overwrite the
 * values set after it.
 */
#include "arena/core/GrenadeRifle.h"

#include <algorithm>

#include "arena/core/NameTables.h"
#include "arena/core/Player.h"
#include "arena/core/ProjectileScript.h"
#include "arena/core/ResourceConfigScript.h"
#include "engine/core/Clock.h"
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
    // Without a model or a bone there is no place to copy from or to, so the base helper takes
    // over.
    MakeGun(model);
    return;
  }
  gun = engine::GameObject::Instantiate(model, weaponBoneTrans->position(), weaponBoneTrans->rotation());
}

void GrenadeRifle::Fire(float /*deltaTime*/) {
  float now = engine::Time::time();
  // Despite its name attackFrenquency is a wait in seconds: at 1.5, a shot at 10.0 blocks the next
  // until 11.5.
  if (now - lastShootTime < attackFrenquency || bulletCount == 0) return;
  const int mask = (1 << PhysicsLayer::ENEMY) | (1 << PhysicsLayer::WALL) | (1 << PhysicsLayer::FLOOR);
  AimPoint(mask, false);
  aimTarget.y *= 2;  // lobbed: the grenade climbs before it drops
  engine::Transform* avatar = player ? player->GetTransform() : nullptr;
  engine::Vector3 from = rightGun ? rightGun->position() : (avatar ? avatar->position() : engine::Vector3());
  engine::Vector3 d = (aimTarget - from).normalized();
  if (projectile) {
    engine::Vector3 at = from + engine::Vector3(0, 0.5f, 0) + d * 0.1f;
    // The grenade's forward axis points back along its path, since the rotation looks along -d.
    engine::GameObject* grenade = engine::GameObject::Instantiate(projectile.get(), at, engine::Quaternion::LookRotation(-d));
    if (auto* p = grenade->GetComponent<ProjectileScript>()) {
      p->explodeRadius = 5;
      p->flySpeed = 50;
      p->hitForce = hitForce;
      p->SetGunType(WeaponType::GrenadeRifle);
    }
  }
  // Stamped even when no projectile was set, so the wait applies then too.
  lastShootTime = now;
  bulletCount = std::clamp(bulletCount, 0, maxCapacity);
}

}  // namespace Dunmarsh
