/*
 * Lets a walker carry one item at a time and lose it to a car. A collision with a loose item leads
 * to PickUp, which destroys it and hangs a separate copy, Prefab, on the player's back; that
 * copy's own trigger scripts handle the base. IsHaveChikken is shared with those scripts and
 * decides whether a bot looks for an item or heads home, and what a car does to the player.
 */
#include "party/arena_games/carry/ChikkenPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Runtime.h"
#include "party/arena_games/carry/MoneySpawner.h"

namespace {

engine::Vector2 Flat(const engine::Vector3& v) { return {v.x, v.y}; }

}  // namespace

void ChikkenPlayer::Awake() {
  PartyWalker::Awake();
  // The leading :: names the class, since the member of the same name hides it here.
  if (!HitController && HitControllerObject) HitController = HitControllerObject->GetComponent<::HitController>();
}

void ChikkenPlayer::Start() { PartyWalker::Start(); }

void ChikkenPlayer::Stand() {
  transform()->SetRotation(LastRotation);
  StepTimer = 0;
  PlayAnimation("PlayerStopAnimation");
}

// Does more than look: when a ray meets a car it also stands the player still and zeroes the
// velocity. The sensor offsets follow the player's own axes, so a player turned to face up the
// screen has its frontSensorPos.x measured upward.
bool ChikkenPlayer::SeesCar() {
  engine::Transform* t = transform();
  engine::Vector3 right = t->right();
  engine::Vector3 up = t->up();
  engine::Vector3 o = t->position() + right * frontSensorPos.x + up * frontSensorPos.y;
  struct Ray {
    engine::Vector3 from, dir;
    float length;
  };
  // One endless ray straight ahead, and two of SensorLenght that start to either side and turn 30
  // degrees outward.
  const Ray rays[] = {
      {o, right, engine::Mathf::Infinity},
      {o + up * FrontSideSensorPosition, engine::Quaternion::AngleAxis(30, engine::Vector3::forward()) * right,
       SensorLenght},
      {o - up * FrontSideSensorPosition, engine::Quaternion::AngleAxis(-30, engine::Vector3::forward()) * right,
       SensorLenght},
  };
  bool seen = false;
  for (const Ray& ray : rays) {
    engine::RaycastHit2D hit = engine::Physics2D::Raycast(Flat(ray.from), Flat(ray.dir), ray.length, layerMask);
    if (hit && hit.collider->CompareTag("car")) {
      seen = true;
      Stand();
      if (auto* body = GetComponent<engine::Rigidbody2D>()) body->SetVelocity(engine::Vector2());
    }
  }
  return seen;
}

void ChikkenPlayer::BotStep() {
  if (CheckTarget) Puck = CheckTarget->Puck;
  // Here CanMove is true when a car is in sight. It holds back a bot with an item in both games,
  // but one without an item only in the bank game.
  CanMove = SeesCar();
  if (!IsHaveChikken) {
    if (!Puck) {
      Stand();
      return;
    }
    if (!isBankGame) {
      SeekLow = 0.6f, SeekHigh = 0.75f;
      SeekStep();
    } else if (!CanMove) {
      SeekLow = 0.85f, SeekHigh = 1.0f;
      SeekStep();
    } else {
      Steps(engine::Time::fixedDeltaTime());
      PlayAnimation(MoveAnimation);
    }
    return;
  }
  if (CanMove || !HomeTransform) return;
  SeekLow = 0.6f;
  SeekHigh = isBankGame ? 0.95f : 0.75f;
  SeekTo(HomeTransform->position());
}

void ChikkenPlayer::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject;
  if (!other) return;
  if (other->CompareTag("Player")) {
    PartyWalker::OnCollisionEnter2D(collision);
  } else if (other->CompareTag("Chikken")) {
    // Two players can touch the same item in one step; the IsDestroying check gives it to the
    // first alone.
    if (!IsHaveChikken && !other->IsDestroying()) PickUp(*other);
  } else if (other->CompareTag("car")) {
    HitByCar();
  }
}

void ChikkenPlayer::PickUp(engine::GameObject& item) {
  if (auto* source = GetComponent<engine::AudioSource>(); source && ChickenSound) source->PlayOneShot(ChickenSound);
  IsHaveChikken = true;
  engine::Transform* back = ChikkenTransform ? ChikkenTransform.get() : transform();
  if (Hit) engine::GameObject::Instantiate(Hit.get(), back->position(), back->rotation());
  if (ChikkenObject) {
    Prefab = engine::GameObject::Instantiate(ChikkenObject.get(), back->position(), back->rotation());
    // Carrier finds the player by climbing from the item's parent, so the copy must hang under
    // this player.
    Prefab->transform()->SetParent(back, true);
  }
  if (isBankGame) {
    engine::GameObject* camera = engine::Runtime::Current().MainCameraObject();
    if (auto* spawner = camera ? camera->GetComponent<MoneySpawner>() : nullptr) spawner->PickedUp(item.name);
    if (SparkPrefab)
      engine::GameObject::Instantiate(SparkPrefab.get(), item.transform()->position(), item.transform()->rotation());
  }
  // Comes last because the spawner and the spark still need the item's name and place.
  engine::Destroy(&item);
}

void ChikkenPlayer::HitByCar() {
  // A player already down ignores further cars, so repeated contacts do not knock it over again.
  if (HitController && HitController->IsDown()) return;
  if (IsHaveChikken) {
    if (Prefab) engine::Destroy(Prefab.get());
    HitMoney();
  } else if (HitController) {
    HitController->StickmanHit();
  }
}

void ChikkenPlayer::HitMoney() {
  IsHaveChikken = false;
  engine::Transform* back = ChikkenTransform ? ChikkenTransform.get() : transform();
  if (Hit) engine::GameObject::Instantiate(Hit.get(), back->position(), back->rotation());
  if (HitController) HitController->StickmanHitMoney();
}
