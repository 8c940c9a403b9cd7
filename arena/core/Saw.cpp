/*
 * Fire cuts everything the blade touches at that moment: it compares the bounds of the gun's
 * collider with those of each enemy and crate, with no ray or projectile. The blades are separate
 * child objects of the gun model, which GunOn and GunOff show and hide through their renderers.
 */
#include "arena/core/Saw.h"

#include "arena/core/ResourceConfigScript.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <string>
#include <vector>

#include "arena/core/AudioPlayer.h"
#include "arena/core/Enemy.h"
#include "arena/core/GameScene.h"
#include "arena/core/Player.h"
#include "arena/core/WoodBoxScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"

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

void Saw::Fire(float /*deltaTime*/) {
  // The sound is started only when it is not already playing, so repeated calls let it run to its
  // end instead of restarting it.
  if (shootAudio && !shootAudio->isPlaying()) AudioPlayer::PlayAudio(shootAudio.get());
  engine::Collider* blade = gun ? gun->GetComponentInChildren<engine::Collider>(true) : nullptr;
  if (blade && gameScene) {
    // The keys are copied first so that the loop does not depend on the enemy map staying
    // unchanged while OnHit runs. Each enemy is then looked up again, and one that has gone is
    // skipped.
    std::vector<std::string> keys;
    for (const auto& [key, enemy] : gameScene->GetEnemies()) keys.push_back(key);
    for (const std::string& key : keys) {
      Enemy* enemy = gameScene->GetEnemyByID(key);
      engine::Collider* c = enemy ? enemy->GetCollider() : nullptr;
      // Bounds are boxes around the shapes, so an overlap can count before the meshes themselves
      // touch.
      if (!c || !c->bounds().Intersects(blade->bounds())) continue;
      DamageProperty dp;
      dp.damage = damage;
      enemy->OnHit(dp, WeaponType::Saw, true);
    }
    // Without a player the crates take plain damage, a factor of 1.
    float buff = player ? player->PowerBuff() : 1;
    for (const engine::Ref<engine::GameObject>& box : gameScene->GetWoodBoxes()) {
      if (!box) continue;
      auto* c = box->GetComponent<engine::Collider>();
      if (c && c->bounds().Intersects(blade->bounds()))
        if (auto* script = box->GetComponent<WoodBoxScript>()) script->OnHit(damage * buff);
    }
  }
  lastShootTime = engine::Time::time();
}

void Saw::StopFire() { SetMuzzleFlash(false); }

void Saw::SetBladesVisible(bool visible) {
  if (!gun) return;
  for (const char* blade : {"Saw01", "Saw02"}) {
    engine::Transform* t = gun->transform()->Find(blade);
    // Each blade is handled alone, so a model with only one of them still has that one switched.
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
