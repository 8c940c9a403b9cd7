/*
 * Flies launched objects and turns their trigger contacts into damage, with gunType choosing the
 * behaviour at each point. Update saves up frame time and moves the object straight along dir,
 * homing for Sniper, or under gravity for GrenadeRifle and NurseSaliva. Rockets, homing shots and
 * grenades blast enemies and crates on contact, spit splashes the player, and the laser hurts what
 * it touches without being used up.
 */
#include "arena/core/ProjectileScript.h"

#include <algorithm>

#include "arena/core/AchievementState.h"
#include "arena/core/Enemy.h"
#include "arena/core/EnemyState.h"
#include "arena/core/GameApp.h"
#include "arena/core/GameScene.h"
#include "arena/core/GameState.h"
#include "arena/core/NameTables.h"
#include "arena/core/Player.h"
#include "arena/core/ResourceConfigScript.h"
#include "arena/core/Weapon.h"
#include "arena/core/WoodBoxScript.h"
#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"

using Dunmarsh::WeaponType;

namespace {

// A blast lays its floor mark at this fixed height wherever it went off; a splash uses it only
// when its ray finds no floor.
constexpr float kFloorMarkHeight = 10000.199f;
constexpr float kMoveStep = 0.03f;

engine::GameObject* Spawn(const engine::GameObject* prefab, const engine::Vector3& p, const engine::Quaternion& q) {
  return prefab ? engine::GameObject::Instantiate(prefab, p, q) : nullptr;
}

Dunmarsh::GameScene* Scene() { return Dunmarsh::GameApp::GetInstance()->GetGameScene(); }

}  // namespace

void ProjectileScript::Start() {
  rConf = Dunmarsh::GameApp::GetInstance()->GetResourceConfig();
  createdTime = lastCheckPosTime = engine::Time::time();
  lastPos = transform()->position();
}

void ProjectileScript::Update() {
  deltaTime += engine::Time::deltaTime();
  // Time is saved up, not dropped: with frames of 0.02 s the first one waits and the second moves
  // the object by the whole 0.04 s.
  if (deltaTime < kMoveStep) return;
  float dt = deltaTime;
  deltaTime = 0;
  engine::Transform* t = transform();
  float now = engine::Time::time();

  if (gunType == WeaponType::Sniper) {
    if (targetTransform) {
      if (targetTransform->gameObject()->activeInHierarchy()) {
        dir = (targetTransform->position() - t->position()).normalized();
        targetPos = targetTransform->position();
      } else {
        // Once the target is inactive the shot keeps heading for the last targetPos.
        targetTransform = nullptr;
      }
    }
    // The order matters. LookAt resets the facing, so the tilt is applied afresh each step instead
    // of adding up, and dir is read after it. The tilt falls from 40 by 80 a second, reaching 0
    // after half a second, which bends the path into an arc that straightens towards the target.
    t->LookAt(targetPos);
    initAngel = std::max(0.0f, initAngel - 80 * dt);
    t->Rotate(-t->right(), initAngel, engine::Space::World);
    dir = t->forward();
    if (now - lastCheckPosTime > 0.3f) {
      lastCheckPosTime = now;
      // Compares squares: less than about 1.41 units from the last checked place after 0.3 s means
      // the shot is getting nowhere, so it is removed without a blast.
      if ((t->position() - lastPos).sqrMagnitude() < 2) {
        engine::Object::Destroy(gameObject());
        return;
      }
      lastPos = t->position();
    }
  }

  if (gunType != WeaponType::GrenadeRifle && gunType != WeaponType::NurseSaliva) {
    // dir has to be a unit vector for flySpeed to be the real speed.
    t->Translate(dir * (flySpeed * dt), engine::Space::World);
    if (gunType == WeaponType::RocketLauncher) t->Rotate(engine::Vector3(0, 0, 900 * dt), engine::Space::Self);
  } else {
    speed = speed + engine::Vector3(0, engine::Physics::gravity().y, 0) * dt;
    t->Translate(speed * dt, engine::Space::World);
    // A zero velocity gives no direction to face, so the old facing is kept.
    if (speed.sqrMagnitude() > 0) t->LookAt(t->position() + speed * 10);
  }

  // Running out of life removes the object without a blast or splash; those need a contact.
  if (now - createdTime > life) engine::Object::Destroy(gameObject());
}

void ProjectileScript::OnTriggerEnter(engine::Collider& other) {
  switch (gunType) {
    case WeaponType::RocketLauncher:
    case WeaponType::Sniper:
    case WeaponType::GrenadeRifle:
      Explode();
      break;
    case WeaponType::LaserGun:
      if (other.gameObject()->layer == Dunmarsh::PhysicsLayer::ENEMY) {
        // The first touch hurts at once, without waiting for the weapon's fire rate and without
        // the hit effect. OnTriggerStay deals the later hits.
        LaserHit(other, false);
      } else if (other.gameObject()->layer == Dunmarsh::PhysicsLayer::WOODBOX) {
        if (auto* box = other.gameObject()->GetComponent<WoodBoxScript>()) box->OnHit(damage);
      }
      break;
    case WeaponType::NurseSaliva:
      // Spit passes through anything on the enemy layer, or it could burst on the enemy that
      // launched it.
      if (other.gameObject()->layer != Dunmarsh::PhysicsLayer::ENEMY) Splash();
      break;
    default:
      break;
  }
}

void ProjectileScript::OnTriggerStay(engine::Collider& other) {
  if (gunType != WeaponType::LaserGun || other.gameObject()->layer != Dunmarsh::PhysicsLayer::ENEMY) return;
  Dunmarsh::GameScene* scene = Scene();
  Dunmarsh::Player* player = scene ? scene->GetPlayer() : nullptr;
  Dunmarsh::Weapon* weapon = player ? player->GetWeapon() : nullptr;
  // Lasting contact hurts only when the weapon is ready for its next shot, and only while the
  // laser gun is still in hand. Otherwise damage would land on every physics step.
  if (!weapon || weapon->GetWeaponType() != WeaponType::LaserGun || !weapon->CouldMakeNextShoot()) return;
  LaserHit(other, true);
}

void ProjectileScript::LaserHit(engine::Collider& other, bool effect) {
  Dunmarsh::GameScene* scene = Scene();
  // The collider's object must be named with the enemy's key in the scene, or the hit is dropped.
  Dunmarsh::Enemy* enemy = scene ? scene->GetEnemyByID(other.gameObject()->name) : nullptr;
  if (!enemy || enemy->GetState() == Dunmarsh::Enemy::DEAD_STATE) return;
  if (effect && rConf) Spawn(rConf->laserHit.get(), enemy->GetPosition(), engine::Quaternion::identity());
  Dunmarsh::DamageProperty dp;
  dp.hitForce = (dir + engine::Vector3(0, 0.18f, 0)) * hitForce;
  dp.damage = damage;
  enemy->OnHit(dp, gunType, false);
}

void ProjectileScript::Explode() {
  // A projectile touching two colliders in one step would otherwise blast twice.
  if (exploded) return;
  exploded = true;
  engine::Vector3 pos = transform()->position();
  if (rConf) {
    Spawn(rConf->rpgFloor.get(), engine::Vector3(pos.x, kFloorMarkHeight, pos.z), engine::Quaternion::Euler(270, 0, 0));
    Spawn(rConf->rocketExlposion.get(), pos, engine::Quaternion::identity());
  }
  engine::Object::Destroy(gameObject());

  Dunmarsh::GameScene* scene = Scene();
  if (!scene) return;
  Dunmarsh::Player* player = scene->GetPlayer();
  // The buff is read when the blast happens, not at launch, so one that ended during the flight no
  // longer counts.
  float buff = player ? player->PowerBuff() : 1;
  float r2 = explodeRadius * explodeRadius;
  int dead = 0;
  std::vector<std::string> keys;
  // The keys are copied and each enemy is looked up again, so the loop stays valid even if OnHit
  // changes the enemy map.
  for (const auto& [key, enemy] : scene->GetEnemies()) keys.push_back(key);
  for (const std::string& key : keys) {
    Dunmarsh::Enemy* enemy = scene->GetEnemyByID(key);
    if (!enemy || enemy->GetState() == Dunmarsh::Enemy::DEAD_STATE) continue;
    float d2 = (enemy->GetPosition() - pos).sqrMagnitude();
    if (d2 < r2) {
      Dunmarsh::DamageProperty dp;
      dp.hitForce = (dir + engine::Vector3(0, 0.18f, 0)) * hitForce;
      // Tests for half the radius without a square root. With radius 6 and damage 100, an enemy 2
      // away gives 16 < 36: full damage and a critical hit. At 4 away, 64 is not below 36, so it
      // takes 50.
      bool full = 4 * d2 < r2;
      dp.damage = full ? damage * buff : damage * 0.5f * buff;
      enemy->OnHit(dp, gunType, full);
    }
    // Enemies already in DEAD_STATE were skipped above, so they don't add to the count. The
    // achievement check needs at least four.
    if (enemy->HP() <= 0) ++dead;
  }
  if (dead > 3) Dunmarsh::GameApp::GetInstance()->GetGameState().GetAchievement().CheckAchievemnet_WeaponMaster();
  for (const engine::Ref<engine::GameObject>& box : scene->GetWoodBoxes()) {
    // Crates take full damage anywhere inside the radius; there is no half-damage ring for them.
    if (!box || (box->transform()->position() - pos).sqrMagnitude() >= r2) continue;
    if (auto* script = box->GetComponent<WoodBoxScript>()) script->OnHit(damage * buff);
  }
}

void ProjectileScript::Splash() {
  if (exploded) return;
  exploded = true;
  engine::Vector3 pos = transform()->position();
  float floor = kFloorMarkHeight;
  engine::RaycastHit hit;
  // The ray starts 1 above the contact, so spit that has already sunk slightly into the floor
  // still finds it. The mark then lies 0.1 above the surface.
  if (engine::Physics::Raycast(pos + engine::Vector3(0, 1, 0), engine::Vector3::down(), &hit, 100,
                               1 << Dunmarsh::PhysicsLayer::FLOOR))
    floor = hit.point.y + 0.1f;
  engine::Vector3 at(pos.x, floor, pos.z);
  if (rConf) {
    Spawn(rConf->salivaExplosion.get(), at, engine::Quaternion::identity());
    Spawn(rConf->nurseSaliva.get(), at, engine::Quaternion::Euler(270, 0, 0));
  }
  engine::Object::Destroy(gameObject());
  Dunmarsh::GameScene* scene = Scene();
  Dunmarsh::Player* player = scene ? scene->GetPlayer() : nullptr;
  engine::Transform* body = player ? player->GetTransform() : nullptr;
  // Distance is taken from the contact point, not from the floor mark, and damage doesn't fall off
  // with it.
  if (body && (body->position() - pos).sqrMagnitude() < explodeRadius * explodeRadius) player->OnHit(damage);
}
