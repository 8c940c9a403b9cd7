/*
 * Fires a hitscan gun. Fire casts one aim ray, picks the hit nearest the muzzle, passes it to
 * HitscanHit and takes bullet and tracer objects from pools. Init sets those pools up and so has
 * to run before the first shot, while DoLogic gives them their regular chance to retire old
 * objects. StopFire ends the sound and muzzle flash that Fire starts.
 */
#include "arena/core/AssaultRifle.h"

#include "arena/core/GameApp.h"
#include "arena/core/NameTables.h"
#include "arena/core/ResourceConfigScript.h"
#include "arena/core/AudioPlayer.h"
#include "arena/core/FireLineScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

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
  bulletsObjectPool.Init("Bullets", rConf ? rConf->bullets.get() : nullptr, 6, 1);
  firelineObjectPool.Init("Firelines", rConf ? rConf->fireline.get() : nullptr, 4, 0.5f);
  sparksObjectPool.Init("Sparks", rConf ? rConf->hitparticles.get() : nullptr, 3, 0.22f);
}

void AssaultRifle::DoLogic() {
  bulletsObjectPool.AutoDestruct();
  firelineObjectPool.AutoDestruct();
  sparksObjectPool.AutoDestruct();
}

void AssaultRifle::SpawnSpark(const engine::Vector3& at, const engine::Vector3& lookAlong) {
  sparksObjectPool.CreateObject(at, lookAlong);
}

void AssaultRifle::CreateGun() {
  ResourceConfigScript* r = rConf.get();
  // Stays null for an unmatched name or a missing configuration, and MakeGun is called with it all
  // the same.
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

void AssaultRifle::Fire(float /*deltaTime*/) {
  SetMuzzleFlash(true);
  // Objects on other layers neither stop the shot nor get hit by it.
  const int mask = (1 << PhysicsLayer::ENEMY) | (1 << PhysicsLayer::WALL) | (1 << PhysicsLayer::FLOOR) |
                   (1 << PhysicsLayer::WOODBOX);
  engine::Ray ray = AimRay(true);
  engine::Transform* muzzle = gunfire ? gunfire->transform() : (rightGun ? rightGun.get() : nullptr);
  engine::Vector3 muzzlePos = muzzle ? muzzle->position() : ray.origin;
  const engine::RaycastHit* chosen = nullptr;
  // A squared distance, equal to the cast's length of 1000 times itself.
  float best = 1000000;
  std::vector<engine::RaycastHit> hits = engine::Physics::RaycastAll(ray, 1000, mask);
  for (const engine::RaycastHit& h : hits) {
    if (!h.collider) continue;
    engine::GameObject* object = h.collider->gameObject();
    // An enemy counts as ahead or behind by its object's position, not by the point struck; the
    // distance below still uses the point.
    engine::Vector3 test = object->layer == PhysicsLayer::ENEMY ? object->transform()->position() : h.point;
    // Only what lies ahead of the muzzle (the model's flash child points back at the player).
    if (muzzle && !(muzzle->InverseTransformPoint(test).z < 1)) continue;
    // Measured from the muzzle and not along the ray, so the winner need not be the first thing
    // the ray meets.
    float d2 = (h.point - muzzlePos).sqrMagnitude();
    if (d2 < best) {
      best = d2;
      // Points into hits, so that vector must stay unchanged for as long as chosen is used.
      chosen = &h;
    }
  }
  engine::Vector3 gunPos = rightGun ? rightGun->position() : muzzlePos;
  auto tracer = [&](const engine::Vector3& d, const engine::Vector3& end, bool flip) {
    engine::GameObject* line = firelineObjectPool.CreateObject(muzzlePos + d * 2, d);
    if (!line) {
      engine::Debug::Log("fire line obj null");
      return;
    }
    if (flip) line->transform()->Rotate(engine::Vector3(180, 0, 0));
    if (auto* script = line->GetComponent<FireLineScript>()) {
      script->transform()->Rotate(engine::Vector3(90, 0, 0));
      script->beginPos = gunPos;
      script->endPos = end;
    }
  };
  if (chosen) {
    aimTarget = chosen->point;
    engine::Vector3 d = (aimTarget - gunPos).normalized();
    bool far = IsFar(aimTarget);
    // A near hit gets a bullet but no tracer, whereas a miss asks for one every time.
    if (far) tracer(d, chosen->point, true);
    bulletsObjectPool.CreateObject(gunPos, d);
    HitscanHit(*chosen, ray.direction, far, true);
    // While hitting, the sound restarts only after its full length: with a 0.5 s clip, shots at 0,
    // 0.2 and 0.6 s play it at 0 and 0.6.
    if (shootAudio && shootAudio->clip && shootAudio->clip->length <= engine::Time::time() - lastPlayAudioTime) {
      lastPlayAudioTime = engine::Time::time();
      AudioPlayer::PlayAudio(shootAudio.get());
    }
  } else {
    aimTarget = SkyPoint();
    engine::Vector3 d = (aimTarget - gunPos).normalized();
    bulletsObjectPool.CreateObject(gunPos, d);
    tracer(d, aimTarget, false);
    if (shootAudio && !shootAudio->isPlaying()) AudioPlayer::PlayAudio(shootAudio.get());
  }
  lastShootTime = engine::Time::time();
}

void AssaultRifle::StopFire() {
  if (shootAudio) shootAudio->Stop();
  SetMuzzleFlash(false);
}

}  // namespace Dunmarsh
