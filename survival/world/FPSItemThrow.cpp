/*
 * Turns the two triggers into throws that differ only in force. Each trigger stores its choice in
 * throwType and calls Use, which checks the stock and starts the animations; OnAction reads
 * throwType later, possibly outside Use when OnAnimationEvent is set. OnAction sends the throw and
 * then takes one item, unless Refuse was called during the send.
 */
#include "survival/world/FPSItemThrow.h"

#include "engine/core/Clock.h"
#include "engine/scene/GameObject.h"
#include "survival/manage/Botoes.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/FPSCamera.h"
#include "survival/world/FPSController.h"
#include "survival/world/ItemData.h"

using engine::Vector3;

void FPSItemThrow::Start() {
  if (Botoes* panel = engine::GameObject::FindObjectOfType<Botoes>()) {
    BotoesPanel = panel;
    panel->Granada();
  }
  animator = GetComponent<engine::Animator>();
  audioSource = GetComponent<engine::AudioSource>();
  engine::GameObject* root = transform()->root()->gameObject();
  CharacterSystem* c = root->GetComponent<CharacterSystem>();
  if (!c) c = root->GetComponentInChildren<CharacterSystem>();
  character = c;
  FPSController* fps = root->GetComponent<FPSController>();
  if (!fps) fps = root->GetComponentInChildren<FPSController>();
  fpsController = fps;
  timeTemp = engine::Time::time();
}

void FPSItemThrow::Trigger() {
  const float now = engine::Time::time();
  // Both triggers share timeTemp, so a primary throw at 10.0 with FireRate 0.1 also holds back the
  // secondary one until after 10.1.
  if ((HoldFire || !OnFire1) && character && fpsController && now > timeTemp + FireRate) {
    throwType = 0;
    Use();
    timeTemp = now;
  }
  OnFire1 = true;
}

void FPSItemThrow::Trigger2() {
  const float now = engine::Time::time();
  if ((HoldFire || !OnFire2) && character && fpsController && now > timeTemp + FireRate) {
    throwType = 1;
    Use();
    timeTemp = now;
  }
  OnFire2 = true;
}

void FPSItemThrow::Use() {
  CharacterSystem* c = character.get();
  CharacterInventory* inventory = c ? c->inventory.get() : nullptr;
  // The stock is checked only when an ItemUsed is set, ammunition is limited and an inventory
  // exists.
  if (ItemUsed && !InfinityAmmo && inventory && inventory->GetItemNum(ItemUsed.get()) < 1) return;
  if (!OnAnimationEvent) OnAction();
  if (engine::Animator* a = animator.get()) {
    a->SetInteger("shoot_type", UsingType);
    a->SetTrigger("shoot");
  }
  if (c) c->AttackAnimation(UsingType);
}

void FPSItemThrow::OnAction() {
  CharacterSystem* c = character.get();
  if (Item && c) {
    FPSController* fps = fpsController.get();
    FPSCamera* rig = fps ? fps->Rig() : nullptr;
    // The camera rig's RayPointer gives the start and direction; without a rig or pointer the held
    // object's own transform does.
    engine::Transform* aim = rig && rig->RayPointer ? rig->RayPointer.get() : transform();
    // With the default forces, a forward of (0, 0, 1) gives (0, 0, 15) for the primary throw and
    // (0, 0, 5) for the secondary.
    const Vector3 force = aim->forward() * (throwType == 0 ? Force1 : Force2);
    refused_ = false;
    sending_ = true;
    engine::CmdSend(c, "CmdRequestThrowObject", aim->position(), aim->rotation(), ItemID, force);
    sending_ = false;
    // A refusal received during the send skips both the sound and the removal below.
    if (refused_) return;
    engine::AudioSource* source = audioSource.get();
    if (SoundThrow && source && source->isActiveAndEnabled()) source->PlayOneShot(SoundThrow);
  }
  CharacterInventory* inventory = c ? c->inventory.get() : nullptr;
  if (ItemUsed && !InfinityAmmo && inventory) inventory->RemoveItem(ItemUsed.get(), 1);
}

bool FPSItemThrow::Refuse() {
  if (!sending_) return false;
  refused_ = true;
  return true;
}
