/*
 * Each shot creates one projectile and copies direction, speed, blast radius, force and damage
 * into its ProjectileScript; Fire itself hits nothing. LoadConfig has to succeed before the first
 * shot, since the flying speed is 0 until then.
 */
#include "arena/core/RocketLauncher.h"

#include "arena/core/GameConfig.h"
#include "arena/core/ResourceConfigScript.h"

#include "arena/core/NameTables.h"
#include "arena/core/Player.h"
#include "arena/core/ProjectileScript.h"
#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"

namespace Dunmarsh {

int RocketLauncher::sbulletCount = 0;

RocketLauncher::RocketLauncher() {
  maxCapacity = kMaxBullets;
  isSelectedForBattle = false;
}

void RocketLauncher::LoadConfig() {
  Weapon::LoadConfig();
  // The weapon's entry is dereferenced below, so it is read only after ApplyConfig reports
  // success.
  if (!ApplyConfig()) return;
  rocketFlySpeed = gConfig->GetWeaponConfig(name)->flySpeed;
}

void RocketLauncher::Init() {
  Weapon::Init();
  hitForce = 30;
}

void RocketLauncher::CreateGun() { MakeGun(rConf ? rConf->rpgGun.get() : nullptr); }

void RocketLauncher::Fire(float /*deltaTime*/) {
  const int mask = (1 << PhysicsLayer::ENEMY) | (1 << PhysicsLayer::WALL) | (1 << PhysicsLayer::FLOOR);
  AimPoint(mask, true);
  // The rocket starts at the gun, failing that at the player, and failing both at the world
  // origin.
  engine::Vector3 from = rightGun ? rightGun->position() : (player && player->GetTransform() ? player->GetTransform()->position() : engine::Vector3());
  engine::Vector3 d = (aimTarget - from).normalized();
  if (projectile) {
    engine::GameObject* rocket = engine::GameObject::Instantiate(projectile.get(), from, engine::Quaternion::LookRotation(d));
    if (auto* p = rocket->GetComponent<ProjectileScript>()) {
      p->dir = d;
      p->flySpeed = rocketFlySpeed;
      p->explodeRadius = range;
      p->life = 8;
      p->hitForce = hitForce;
      p->damage = damage;
      p->SetGunType(WeaponType::RocketLauncher);
    }
  }
  // Stamped even when there was no template to launch, so the attempt still counts as a shot.
  lastShootTime = engine::Time::time();
}

}  // namespace Dunmarsh
