/*
 * Ends the trip of a carried item, at a base or under a car. The item's trigger starts it: Deliver
 * lets the base's component score, frees the player above the item to carry again and destroys the
 * item. The bases look up their match controller on the main camera in Awake and add to its
 * ColorCount under their own Count.
 */
#include "party/arena_games/carry/CarryBases.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "party/arena_games/carry/CarryGames.h"
#include "party/arena_games/carry/ChikkenPlayer.h"

namespace {

template <class T>
T* FromMainCamera() {
  engine::GameObject* camera = engine::Runtime::Current().MainCameraObject();
  return camera ? camera->GetComponent<T>() : nullptr;
}

void PlayOnce(engine::Component& c, const std::shared_ptr<engine::AudioClip>& clip) {
  if (auto* source = c.GetComponent<engine::AudioSource>(); source && clip) source->PlayOneShot(clip);
}

// The carrying player above the item, if any.
ChikkenPlayer* Carrier(engine::Component& item) {
  engine::Transform* parent = item.transform()->parent();
  return parent ? parent->GetComponentInParent<ChikkenPlayer>() : nullptr;
}

void Deliver(engine::Component& item, engine::GameObject& base) {
  if (auto* chicken = base.GetComponent<ChikkenCreator>()) chicken->CreateChikken();
  else if (auto* bank = base.GetComponent<AddMoneyCountScript>()) bank->CreateChikken();
  if (ChikkenPlayer* player = Carrier(item)) player->IsHaveChikken = false;
  engine::Destroy(item.gameObject());
}

}  // namespace

void ChikkenCreator::Awake() { controller_ = FromMainCamera<ChickenGameController>(); }

void ChikkenCreator::CreateChikken() {
  PlayOnce(*this, ChikkenSound);
  if (ChikkenPrefab) {
    engine::Transform* at = ChikkenTransform ? ChikkenTransform.get() : transform();
    engine::GameObject::Instantiate(ChikkenPrefab.get(), at->position(), at->rotation());
  }
  if (!controller_) return;
  // Goes up by exactly one per delivery, which the match's end test for equality with 20 relies
  // on.
  ++controller_->ChickenCount;
  if (Count >= 0 && Count < kPartySeats) ++controller_->ColorCount[static_cast<size_t>(Count)];
}

void AddMoneyCountScript::Awake() { controller_ = FromMainCamera<BankgameController>(); }

void AddMoneyCountScript::CreateChikken() {
  PlayOnce(*this, ChikkenSound);
  if (controller_ && Count >= 0 && Count < kPartySeats) ++controller_->ColorCount[static_cast<size_t>(Count)];
}

void MyChikkenScript::OnTriggerEnter2D(engine::Collider2D& other) {
  // Destroy may leave the object alive for the rest of the step, so this check keeps an item
  // touching two bases from scoring twice.
  if (other.CompareTag("Finish") && !gameObject()->IsDestroying()) Deliver(*this, *other.gameObject());
}

void MyMoneyScript::OnTriggerEnter2D(engine::Collider2D& other) {
  // HitByCar may already have marked this item for destruction, and a further contact must then do
  // nothing.
  if (gameObject()->IsDestroying()) return;
  if (other.CompareTag("car")) {
    // The player's own car handler would see the same contact: one of the two decides.
    if (ChikkenPlayer* player = Carrier(*this)) player->HitByCar();
    engine::Destroy(gameObject());
    return;
  }
  MyChikkenScript::OnTriggerEnter2D(other);
}
