/*
 * Aims a placeable item by ray, shows a preview where it would land, and asks the server to spawn
 * it there. Update and OnAction both run GoundPlacing, so the preview and the placement follow the
 * same search. That search also writes objectToSnap, which is valid for the hit just returned and
 * must be read before the next search. A trigger passes through Trigger and Use to OnAction,
 * except that Use leaves OnAction out when OnAnimationEvent is set.
 */
#include "survival/world/FPSItemPlacing.h"

#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/FPSController.h"
#include "survival/world/ItemData.h"
#include "survival/world/PlacingArea.h"

using engine::Quaternion;
using engine::Vector3;

void FPSItemPlacing::Start() {
  animator = GetComponent<engine::Animator>();
  audioSource = GetComponent<engine::AudioSource>();
  engine::GameObject* root = transform()->root()->gameObject();
  CharacterSystem* c = root->GetComponent<CharacterSystem>();
  if (!c) c = root->GetComponentInChildren<CharacterSystem>();
  character = c;
  FPSController* fps = root->GetComponent<FPSController>();
  if (!fps) fps = root->GetComponentInChildren<FPSController>();
  fpsController = fps;
  // Starting the timer here makes the first placement wait FireRate seconds as well.
  timeTemp = engine::Time::time();
  if (ItemIndicator)
    preplacingObject = engine::GameObject::Instantiate(ItemIndicator.get(), transform()->position(),
                                                       ItemIndicator->transform()->rotation());
}

void FPSItemPlacing::OnDestroy() {
  // The preview was created without a parent, so it would outlive the item if it were not
  // destroyed here.
  if (preplacingObject) engine::Object::Destroy(preplacingObject.get());
}

engine::RaycastHit FPSItemPlacing::GoundPlacing() {
  Vector3 origin = transform()->position();
  Vector3 forward = transform()->forward();
  // The item's own position and forward serve as the ray when no controller was found.
  if (FPSController* fps = fpsController.get()) fps->AimRay(origin, forward);
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(origin, forward, Ranged)) {
    if (!hit.collider) continue;
    auto* area = hit.collider->gameObject()->GetComponent<PlacingArea>();
    // Hits without a matching area are passed over and do not end the search, so an area behind
    // another collider still counts.
    if (!area || !area->KeyPairChecker(KeyPair)) continue;
    objectToSnap = area->Snap ? area->gameObject() : nullptr;
    return hit;
  }
  // Clearing the target on a miss keeps an earlier area from being used for snapping.
  objectToSnap = nullptr;
  return engine::RaycastHit();
}

void FPSItemPlacing::Update() {
  engine::GameObject* preview = preplacingObject.get();
  if (!preview) return;
  const engine::RaycastHit hit = GoundPlacing();
  preview->SetActive(hit.distance != 0);
  if (engine::GameObject* snap = objectToSnap.get()) {
    preview->transform()->SetPositionAndRotation(snap->transform()->position(), snap->transform()->rotation());
  } else {
    // On a miss this moves the preview to the empty hit's point, unseen because it was deactivated
    // just above.
    preview->transform()->SetPosition(hit.point);
    if (PlacingNormal) preview->transform()->SetRotation(Quaternion::LookRotation(hit.normal, Vector3::up()));
  }
}

void FPSItemPlacing::Trigger() {
  const float now = engine::Time::time();
  // OnFire1 stays set until the release, so without HoldFire one press gives one attempt.
  if ((HoldFire || !OnFire1) && character && fpsController && now > timeTemp + FireRate) {
    Use();
    timeTemp = now;
  }
  OnFire1 = true;
}

void FPSItemPlacing::Use() {
  CharacterSystem* c = character.get();
  CharacterInventory* inventory = c ? c->inventory.get() : nullptr;
  if (ItemUsed && !InfinityAmmo && inventory && inventory->GetItemNum(ItemUsed.get()) < 1) return;
  if (!OnAnimationEvent) OnAction();
  if (engine::Animator* a = animator.get()) {
    a->SetInteger("shoot_type", UsingType);
    a->SetTrigger("shoot");
  }
  if (c) c->AttackAnimation(UsingType);
}

void FPSItemPlacing::OnAction() {
  const engine::RaycastHit hit = GoundPlacing();
  // The aim is searched afresh, and a miss leaves before the request and before the item is taken.
  if (hit.distance == 0) return;
  CharacterSystem* c = character.get();
  if (Item && c) {
    Vector3 position = hit.point;
    Quaternion rotation = PlacingNormal ? Quaternion::LookRotation(hit.normal, Vector3::up()) : Item->transform()->rotation();
    if (engine::GameObject* snap = objectToSnap.get()) {
      position = snap->transform()->position();
      rotation = snap->transform()->rotation();
    }
    // Both flags must be set before the send, because a refusal can come back inside that call.
    // Refuse then sets refused_ and the item is kept; once sending_ is false again, a refusal
    // comes too late and Refuse returns false.
    refused_ = false;
    sending_ = true;
    engine::CmdSend(c, "CmdRequestSpawnObject", position, rotation, ItemID, std::string());
    sending_ = false;
    if (refused_) return;
    engine::AudioSource* source = audioSource.get();
    if (SoundPlaced && source && source->isActiveAndEnabled()) source->PlayOneShot(SoundPlaced);
  }
  CharacterInventory* inventory = c ? c->inventory.get() : nullptr;
  if (ItemUsed && !InfinityAmmo && inventory) inventory->RemoveItem(ItemUsed.get(), 1);
}

bool FPSItemPlacing::Refuse() {
  if (!sending_) return false;
  refused_ = true;
  return true;
}
