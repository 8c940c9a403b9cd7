/*
 * Fire resolves a whole blast in one call: sound and pump animation, flash and shell effects, then
 * enemies in the cone, then crates. Enemies are moved into the player's local frame for the angle
 * test, while distances are compared squared in world space. The flash is left on when Fire
 * returns, and FireUpdate must keep being called to put it out.
 */
#include "arena/core/ShotGun.h"

#include "arena/core/NameTables.h"
#include "arena/core/ResourceConfigScript.h"

#include <cmath>
#include <string>
#include <vector>

#include "arena/core/AchievementState.h"
#include "arena/core/AudioPlayer.h"
#include "arena/core/Enemy.h"
#include "arena/core/EnemyState.h"
#include "arena/core/GameApp.h"
#include "arena/core/GameScene.h"
#include "arena/core/GameState.h"
#include "arena/core/Player.h"
#include "arena/core/WoodBoxScript.h"
#include "engine/animation/Animation.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"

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

// The model is picked by the weapon's name, so the name must be set before this runs; an unknown
// name passes a null model on.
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

// Height is ignored, so the cone is really a wedge. With x = 1, a point at z = 2 is inside (2 >
// 1.73) and one at z = 1.5 is outside.
bool ShotGun::InsideCone(const engine::Vector3& p) {
  // |z / x| > tan 60 without dividing: straight ahead (x = 0) is inside.
  return p.z > 0 && std::abs(p.z) > 1.7320509f * std::abs(p.x);
}

void ShotGun::Fire(float /*deltaTime*/) {
  AudioPlayer::PlayAudio(shootAudio.get());
  if (gun) {
    if (auto* animation = gun->GetComponent<engine::Animation>()) {
      // Set before playing so that the pump motion runs through once per shot and does not loop.
      if (engine::AnimationState* s = animation->State(AnimationName::SHOTGUN_RELOAD)) s->wrapMode = engine::WrapMode::Once;
      animation->Play(AnimationName::SHOTGUN_RELOAD);
    }
  }
  SetMuzzleFlash(true);
  shotgunFireTimer.SetTimer(0.2f, false);
  engine::Transform* avatar = player ? player->GetTransform() : nullptr;
  if (rConf && avatar) {
    if (rConf->shotgunBullet && rightGun)
      engine::GameObject::Instantiate(rConf->shotgunBullet.get(), rightGun->position(), avatar->rotation());
    if (rConf->shotgunfire && gunfire) {
      engine::GameObject* flash =
          engine::GameObject::Instantiate(rConf->shotgunfire.get(), gunfire->transform()->position(), avatar->rotation());
      // Attached to the player so that the flash moves along with them.
      flash->transform()->SetParent(avatar, true);
    }
  }
  // With no battle or avatar there is nothing to hit, but the shot time is still stamped, as after
  // a full blast.
  if (!gameScene || !avatar) {
    lastShootTime = engine::Time::time();
    return;
  }
  float buff = player->PowerBuff();
  float r2 = range * range;
  int dead = 0;
  // Keys are copied so that hits may alter the enemy map without disturbing this loop.
  std::vector<std::string> keys;
  for (const auto& [key, enemy] : gameScene->GetEnemies()) keys.push_back(key);
  for (const std::string& key : keys) {
    Enemy* enemy = gameScene->GetEnemyByID(key);
    // Enemies already dead are passed over, which also keeps earlier kills out of the count below.
    if (!enemy || enemy->GetState() == Enemy::DEAD_STATE) continue;
    engine::Vector3 p = avatar->InverseTransformPoint(enemy->GetPosition());
    float d2 = (enemy->GetPosition() - avatar->position()).sqrMagnitude();
    if (InsideCone(p)) {
      DamageProperty dp;
      dp.damage = damage * buff;
      bool hit = false;
      if (d2 < r2) {
        hit = true;
      } else if (d2 < 16 * r2) {
        // Beyond the weapon's range a hit depends on a roll. With range 10 and accuracy 80, an
        // enemy at 25 has d2 = 625, between 400 and 900, so the share is 0.5 and a roll below 40
        // hits.
        float r = static_cast<float>(engine::Random::RangeI(0, 100));
        float share = d2 < 4 * r2 ? 1.0f : d2 < 9 * r2 ? 0.5f : 0.25f;
        hit = r < accuracy * share;
      }
      if (hit) enemy->OnHit(dp, WeaponType::ShotGun, true);
    }
    if (enemy->HP() <= 0) ++dead;
  }
  // More than three means that at least four enemies must be at zero health after this one blast.
  if (dead > 3) GameApp::GetInstance()->GetGameState().GetAchievement().CheckAchievemnet_WeaponMaster();
  for (const engine::Ref<engine::GameObject>& box : gameScene->GetWoodBoxes()) {
    if (!box) continue;
    engine::Vector3 p = avatar->InverseTransformPoint(box->transform()->position());
    // Crates need only be in front of the player; the cone and the accuracy roll do not apply to
    // them.
    if (p.z > 0 && (box->transform()->position() - avatar->position()).sqrMagnitude() < 4 * r2)
      if (auto* script = box->GetComponent<WoodBoxScript>()) script->OnHit(damage * buff);
  }
  lastShootTime = engine::Time::time();
}

void ShotGun::FireUpdate(float) {
  // Does nothing until the 0.2 s set by Fire have run out.
  if (!shotgunFireTimer.Ready()) return;
  SetMuzzleFlash(false);
  shotgunFireTimer.Do();
}

void ShotGun::StopFire() { SetMuzzleFlash(false); }

}  // namespace Dunmarsh
