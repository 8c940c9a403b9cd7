/*
 * Holds the state and per-frame steps of a tank, which the derived classes call from their Update.
 * ShellStep refills shells, MoveStep spins or drives, Shoot spends a pending shot and BonusStep
 * runs a bonus and then undoes it. RandomBonus links the last two with OnTriggerEnter2D: 1 shrinks
 * the tank, 2 gives the laser, 3 the shield, and 0 means nothing is left to undo. Tags carry the
 * protection, as a shielded tank is untagged and so no longer matches what shells look for.
 */
#include "party/tank_race_sport/tanks/TankBody.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Runtime.h"
#include "party/tank_race_sport/flag/FlagGameController.h"
#include "party/tank_race_sport/last_standing/TankGameController.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}

template <class T>
T* OnMainCamera() {
  engine::GameObject* camera = engine::Runtime::Current().MainCameraObject();
  return camera ? camera->GetComponent<T>() : nullptr;
}

}  // namespace

void TankBody::Awake() {
  if (auto* flag = OnMainCamera<FlagGameController>()) FlagController = flag;
  if (!IsCaptureFlag) StartTag = "Player";
}

void TankBody::Start() {
  BulletCount = kShells;
  StartScale = transform()->localScale();
  if (!Anim) Anim = GetComponent<engine::Animation>();
  if (!Source) Source = GetComponent<engine::AudioSource>();
  if (FireSource && TankSound) {
    FireSource->clip = TankSound;
    FireSource->volume = 0.05f;
    FireSource->Play();
  }
  RandomSpeed = engine::Random::RangeI(1, 3);
  // RandomSpeed mirrors the sign of curSpeed, 1 for positive and 2 for negative; ReverseSpin
  // relies on the two agreeing.
  curSpeed = RandomSpeed == 1 ? Speed : -Speed;
  // From here on OnEnable may restore the tank, because StartScale now holds its real scale.
  IsReset = true;
}

void TankBody::OnEnable() {
  IsGetFlag = false;
  SetActive(Flag, false);
  if (!IsReset) return;
  BulletCount = kShells;
  PlayAnimation("New Animation");
  // A tank returning to a deathmatch starts with the shield bonus already running, so BonusStep
  // takes the shield off and restores the tag after 2.5 s.
  if (Deathmatch) {
    RandomBonus = 3;
    BonusTimer = 0;
    transform()->SetLocalScale(StartScale);
    SetActive(Shield, true);
    gameObject()->tag = "Untagged";
    IsBonus = true;
  }
}

void TankBody::Play(const std::shared_ptr<engine::AudioClip>& clip) {
  if (Source && clip) Source->PlayOneShot(clip);
}

void TankBody::PlayAnimation(const char* name) {
  if (Anim) Anim->Play(name);
}

void TankBody::ShowIcons(int count) {
  for (int i = 0; i < kShells; ++i) SetActive(Bullet[static_cast<size_t>(i)], i < count);
}

void TankBody::ShellStep(float dt) {
  if (BulletCount < kShells) {
    // Below zero the icons stay as they are while the refill goes on. Refilling from 2 shells to 5
    // takes three rounds of 1.5 s, about 4.5 s.
    if (BulletCount >= 0) ShowIcons(BulletCount);
    BulletTimer += dt;
    if (BulletTimer >= kRefill) {
      ++BulletCount;
      BulletTimer = 0;
    }
  } else {
    BulletCount = kShells;
    BulletTimer = 0;
    ShowIcons(kShells);
  }
}

// With neither spin nor drive the tank stands still and the engine sound keeps its last volume and
// pitch.
void TankBody::MoveStep(float dt, bool drive) {
  if (IsRotation) {
    if (FireSource) {
      FireSource->volume = 0.05f;
      FireSource->pitch = 1;
    }
    transform()->Rotate(engine::Vector3(0, 0, curSpeed * dt));
  } else if (drive) {
    if (FireSource) {
      FireSource->volume = 0.3f;
      FireSource->pitch = 1.5f;
    }
    transform()->SetPosition(transform()->position() + transform()->right() * Movespeed * dt);
  }
}

void TankBody::Shoot(float dt, bool recoil) {
  auto fire = [this](const engine::Ref<engine::GameObject>& prefab, const engine::Ref<engine::Transform>& at) {
    if (!prefab || !at) return;
    engine::GameObject* shot = engine::GameObject::Instantiate(prefab.get(), at->position(), at->rotation());
    // BooletScript reads this name to spare the shooter and to credit the kill.
    shot->name = gameObject()->name;
  };
  // Laser shots leave BulletCount alone; only the other branch spends a shell.
  if (IsBonus && RandomBonus == 2) {
    Play(LaserShootSound);
    if (recoil && MoveTimer >= 0.15f) transform()->SetPosition(transform()->position() - transform()->right() * Movespeed * dt);
    PlayAnimation("TankShootLaser");
    for (auto& muzzle : LaserTransform) fire(LaserPrefab, muzzle);
  } else {
    --BulletCount;
    Play(ShotFiring);
    // Recoil undoes one frame of driving, and only 0.15 s or more after the last release: at
    // Movespeed 5 and a dt of 0.02 the tank jumps back 0.1.
    if (recoil && MoveTimer >= 0.15f) transform()->SetPosition(transform()->position() - transform()->right() * Movespeed * dt);
    PlayAnimation("TankShoot");
    fire(BulletPrefab, BulletTransform);
  }
  IsShoot = false;
}

// Works in two phases: while IsBonus holds, it counts the time and shrinks the tank if the bonus
// is 1; after that, RandomBonus selects what to undo.
void TankBody::BonusStep(float dt) {
  engine::Transform* t = transform();
  if (IsBonus) {
    BonusTimer += dt;
    if (BonusTimer <= 10 && RandomBonus == 1 && !SameScale(t->localScale(), NewScale))
      t->SetLocalScale(engine::Vector3::Lerp(t->localScale(), NewScale, scalingRate * dt * 2));
    if (BonusTimer > BonusTime()) {
      BonusTimer = 0;
      IsBonus = false;
    }
    return;
  }
  switch (RandomBonus) {
    case 1:
      if (!SameScale(t->localScale(), StartScale)) {
        t->SetLocalScale(engine::Vector3::Lerp(t->localScale(), StartScale, scalingRate * dt * 2));
        // RandomBonus stays 1 over many frames until the scale is back, though IsBonus is already
        // false and a new box can be taken meanwhile.
        return;
      }
      RandomBonus = 0;
      break;
    case 3:
      if (!Deathmatch) Play(ShieldOnSound);
      SetActive(Shield, false);
      // Makes the tank a target for shells again.
      gameObject()->tag = StartTag;
      RandomBonus = 0;
      break;
    case 2:
      Play(LaserBonusSound);
      SetActive(TankHead[1], false);
      SetActive(TankHead[0], true);
      RandomBonus = 0;
      break;
    default:
      break;
  }
}

void TankBody::ReverseSpin() {
  if (RandomSpeed == 2) {
    RandomSpeed = 1;
    curSpeed = Speed;
  } else if (RandomSpeed == 1) {
    RandomSpeed = 2;
    curSpeed = -Speed;
  }
}

void TankBody::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject* go = other.gameObject();
  if (go->CompareTag("Box")) {
    // A box touched while a bonus runs is used up without effect.
    if (!IsBonus) {
      if (StarEffect) engine::GameObject::Instantiate(StarEffect.get(), transform()->position(), transform()->rotation());
      RandomBonus = engine::Random::RangeI(1, 4);
      if (RandomBonus == 2) {
        Play(LaserBonusSound);
        // An earlier shrink may still be growing back, and changing RandomBonus ends that, so the
        // full scale is set at once.
        transform()->SetLocalScale(StartScale);
        SetActive(TankHead[0], false);
        SetActive(TankHead[1], true);
      } else if (RandomBonus == 1) {
        Play(ToySound);
      } else {
        Play(ShieldOnSound);
        transform()->SetLocalScale(StartScale);
        SetActive(Shield, true);
        gameObject()->tag = "Untagged";
      }
      BonusTimer = 0;
      IsBonus = true;
    }
    engine::Object::Destroy(go);
    return;
  }
  if (!FlagTag.empty() && go->CompareTag(FlagTag)) {
    Play(powerUp);
    go->SetActive(false);
    IsGetFlag = true;
    SetActive(Flag, true);
    return;
  }
  // A goal counts only while carrying the flag, and it is added before GameOver is called.
  if (!MyBaseTag.empty() && go->CompareTag(MyBaseTag) && IsGetFlag && FlagController) {
    if (isRed)
      ++FlagController->RedGoals;
    else
      ++FlagController->BlueGoals;
    FlagController->GameOver();
  }
}

void TankBody::DestroyTank() {
  // Two shells may reach the tank in one step: it falls once.
  if (destroyed_) return;
  destroyed_ = true;
  if (engine::Prefs::GetInt("IsCups") == 1)
    if (auto* game = OnMainCamera<TankGameController>()) game->AddName(gameObject()->name);
  // The trails are detached first, since children left on the tank would be destroyed with it.
  for (auto& trail : Trails)
    if (trail) trail->transform()->SetParent(nullptr, true);
  engine::Vector3 at = transform()->position();
  engine::Quaternion turn = transform()->rotation();
  if (TankBodyPrefab) engine::GameObject::Instantiate(TankBodyPrefab.get(), at, turn);
  if (BigExplosion) engine::GameObject::Instantiate(BigExplosion.get(), at, turn);
  engine::Object::Destroy(gameObject());
}
