/*
 * AutoAim collects targets and Fire spends them. While aiming, AutoAim drops locks that leave a
 * screen rectangle and adds at most one new lock per timer interval, up to maxLocks, preferring
 * enemies and turning to crates only when no enemy qualifies. Fire launches one projectile per
 * lock and then calls StopFire, which clears the locks and their markers. A crate is locked
 * through a small marker object parented to it, so both kinds of target are followed by a
 * transform.
 */
#include "arena/core/Sniper.h"

#include "arena/core/GameConfig.h"
#include "arena/core/ResourceConfigScript.h"
#include "arena/core/AudioPlayer.h"
#include "arena/core/BaseCameraScript.h"
#include "arena/core/EnemyState.h"
#include "arena/core/GameScene.h"
#include "arena/core/NameTables.h"
#include "arena/core/Player.h"
#include "arena/core/ProjectileScript.h"
#include "arena/core/TimerManager.h"
#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "uikit/AutoRect.h"

namespace Dunmarsh {

int Sniper::sbulletCount = 0;
engine::Rect Sniper::lockAreaRect;
bool Sniper::lockAreaSet = false;

Sniper::Sniper() {
  // The lock rectangle is static: the first Sniper built works it out and later ones reuse it.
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
  nearestEnemyInfoList.clear();
  markers.clear();
  // Here attackFrenquency sets the pace of locking on, since AutoAim takes one target each time
  // this timer is ready.
  TimerManager::GetInstance()->SetTimer(TimerName::AUTOLOCK, attackFrenquency, false);
}

void Sniper::CreateGun() { MakeGun(rConf ? rConf->sniper.get() : nullptr); }

// A point behind the camera can still project to x and y inside the rectangle, so negative depth
// is rejected first. The edges themselves are outside.
bool Sniper::InLockArea(const engine::Vector3& s) const {
  const engine::Rect& r = lockAreaRect;
  return s.z >= 0 && s.x > r.xMin() && s.x < r.xMax() && s.y > r.yMin() && s.y < r.yMax();
}

// A lock's transform belongs either to an enemy or to a crate marker. The layer tells them apart,
// so that only markers are destroyed and an enemy leaving the rectangle is untouched.
void Sniper::DropMarker(engine::Transform* t) {
  if (!t || t->gameObject()->layer != PhysicsLayer::WOODBOX_AIM) return;
  engine::Object::Destroy(t->gameObject());
}

void Sniper::AutoAim(float deltaTime) {
  engine::Camera* camera = cameraComponent.get();
  if (!camera) return;
  float height = static_cast<float>(camera->pixelHeight());
  // Runs every frame, ahead of the timer test, so the lock signs glide smoothly between searches.
  // At a 0.02 s frame each covers a fifth of its remaining distance.
  for (NearestEnemyInfo& lock : nearestEnemyInfoList) {
    if (!lock.transform) continue;
    engine::Vector3 s = camera->WorldToScreenPoint(lock.transform->position());
    // Stored positions count y from the opposite edge: on a view 600 high, 200 becomes 400. The
    // rectangle test uses the unflipped point.
    lock.screenPos = engine::Vector2(s.x, height - s.y);
    lock.currentScreenPos = engine::Vector2::Lerp(lock.currentScreenPos, lock.screenPos, deltaTime * 10);
  }
  TimerManager* timers = TimerManager::GetInstance();
  if (!timers->Ready(TimerName::AUTOLOCK)) return;

  // Walks backwards so that erasing an entry does not shift those still to be visited.
  for (size_t i = nearestEnemyInfoList.size(); i-- > 0;) {
    engine::Transform* t = nearestEnemyInfoList[i].transform.get();
    if (!t) continue;
    if (!InLockArea(camera->WorldToScreenPoint(t->position()))) {
      // A crate's marker goes with its lock, so the crate can be locked again.
      DropMarker(t);
      nearestEnemyInfoList.erase(nearestEnemyInfoList.begin() + static_cast<long>(i));
    }
  }
  // Tested after the pruning, so a slot freed just now can be filled in this same pass.
  if (static_cast<int>(nearestEnemyInfoList.size()) >= maxLocks) return;

  auto held = [this](const engine::Transform* t) {
    for (const NearestEnemyInfo& lock : nearestEnemyInfoList)
      if (lock.transform.get() == t) return true;
    return false;
  };
  engine::Vector3 from = rightGun ? rightGun->position() : (player && player->GetTransform() ? player->GetTransform()->position() : engine::Vector3());
  // This is a squared distance, so it also sets a limit: targets about 316 units away or farther
  // are not taken.
  float best = 99999;
  bool found = false;
  NearestEnemyInfo candidate;
  if (gameScene) {
    const int sight = (1 << PhysicsLayer::ENEMY) | (1 << PhysicsLayer::WALL) | (1 << PhysicsLayer::FLOOR);
    for (const auto& [key, enemy] : gameScene->GetEnemies()) {
      if (enemy->GetState() == Enemy::DEAD_STATE) continue;
      engine::Transform* t = enemy->GetAimedTransform();
      if (!t) continue;
      engine::Vector3 s = camera->WorldToScreenPoint(t->position());
      if (!InLockArea(s) || held(t)) continue;
      engine::RaycastHit hit;
      // The first thing struck blocks the view unless its name begins with the enemy prefix, so
      // one enemy does not shield another, while a wall or floor does. A ray that strikes nothing
      // counts as a clear view.
      if (engine::Physics::Raycast(from, t->position() - from, &hit, 1000, sight) && hit.collider &&
          hit.collider->gameObject()->name.rfind(ConstData::ENEMY_NAME, 0) != 0)
        continue;
      float d2 = (t->position() - from).sqrMagnitude();
      if (!(d2 < best)) continue;
      // The sign starts at the reticle and slides to the target through the Lerp above.
      candidate = NearestEnemyInfo{t, engine::Vector2(s.x, height - s.y), gameCamera->ReticlePosition(), d2};
      best = d2;
      found = true;
    }
    // No enemy was accepted, so best still holds its starting limit and the crates compete only
    // with each other.
    if (!found) {
      const int boxSight = (1 << PhysicsLayer::WALL) | (1 << PhysicsLayer::FLOOR) | (1 << PhysicsLayer::WOODBOX);
      engine::GameObject* bestBox = nullptr;
      engine::Vector3 bestPoint;
      engine::Vector3 bestScreen;
      for (const engine::Ref<engine::GameObject>& box : gameScene->GetWoodBoxes()) {
        if (!box) continue;
        // Visibility is judged at a point 0.6 above the crate's position, the same point where its
        // marker will be put.
        engine::Vector3 p = box->transform()->position() + engine::Vector3(0, 0.6f, 0);
        engine::Vector3 s = camera->WorldToScreenPoint(p);
        if (!InLockArea(s)) continue;
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(from, p - from, &hit, 1000, boxSight) && hit.collider &&
            hit.collider->gameObject()->layer != PhysicsLayer::WOODBOX)
          continue;
        float d2 = (box->transform()->position() - from).sqrMagnitude();
        if (!(d2 < best)) continue;
        // Markers are children of their crate, so while locks are held a crate with any child is
        // taken as already locked. With no locks held, the child test is skipped.
        if (!nearestEnemyInfoList.empty() && box->transform()->childCount() > 0) continue;
        bestBox = box.get();
        bestPoint = p;
        bestScreen = s;
        best = d2;
      }
      // Only the crate finally chosen gets a marker.
      if (bestBox) {
        engine::GameObject* marker = engine::GameObject::Create("LockMarker");
        marker->transform()->SetPosition(bestPoint);
        marker->transform()->SetParent(bestBox->transform(), true);
        // This layer is what DropMarker looks for; without it the marker would outlive its lock
        // until StopFire.
        marker->layer = PhysicsLayer::WOODBOX_AIM;
        markers.emplace_back(marker);
        candidate = NearestEnemyInfo{marker->transform(), engine::Vector2(bestScreen.x, height - bestScreen.y),
                                     gameCamera->ReticlePosition(), best};
        found = true;
      }
    }
  }
  if (found) {
    nearestEnemyInfoList.push_back(candidate);
    if (shootAudio) AudioPlayer::PlayAudio(shootAudio.get());
    locked = true;
  }
  // Reached whether or not a target was found, so a fruitless search uses up the interval too.
  timers->Do(TimerName::AUTOLOCK);
}

void Sniper::Fire(float /*deltaTime*/) {
  engine::Vector3 from = rightGun ? rightGun->position() : (player && player->GetTransform() ? player->GetTransform()->position() : engine::Vector3());
  for (const NearestEnemyInfo& lock : nearestEnemyInfoList) {
    if (!lock.transform || !projectile) continue;
    engine::Vector3 d = (lock.transform->position() - from).normalized();
    // The shot starts one unit above the muzzle point, and its model is turned to face against the
    // direction of flight.
    engine::GameObject* shot = engine::GameObject::Instantiate(projectile.get(), from + engine::Vector3(0, 1, 0),
                                                               engine::Quaternion::LookRotation(-d));
    if (auto* p = shot->GetComponent<ProjectileScript>()) {
      p->life = 10;
      p->dir = d;
      p->damage = damage;
      p->flySpeed = flySpeed;
      p->hitForce = hitForce;
      p->targetTransform = lock.transform;
      p->SetGunType(WeaponType::Sniper);
      p->explodeRadius = range;
    }
    // Stamped only when a shot really leaves, so firing with no locks does not count as one.
    lastShootTime = engine::Time::time();
  }
  // Must follow the loop, because it empties the list the loop is walking and destroys the markers
  // it reads.
  StopFire();
}

void Sniper::StopFire() {
  for (engine::Ref<engine::GameObject>& m : markers)
    if (m) engine::Object::Destroy(m.get());
  markers.clear();
  nearestEnemyInfoList.clear();
  locked = false;
}

}  // namespace Dunmarsh
