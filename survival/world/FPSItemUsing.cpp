/*
 * Uses up an item from the hands: Trigger limits the rate, Use checks the stock, and OnAction
 * creates the effect and removes one item. When OnAnimationEvent is set, Use does not call
 * OnAction, so neither the effect nor the removal happens there.
 */
#include "survival/world/FPSItemUsing.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "survival/manage/Botoes.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/ItemData.h"

void FPSItemUsing::Start() {
  if (Botoes* panel = engine::GameObject::FindObjectOfType<Botoes>()) {
    BotoesPanel = panel;
    panel->AtivouUse();
  }
  engine::Transform* root = transform()->root();
  CharacterSystem* found = root->gameObject()->GetComponent<CharacterSystem>();
  if (!found) found = root->gameObject()->GetComponentInChildren<CharacterSystem>();
  character = found;
  timeTemp = engine::Time::time();
}

void FPSItemUsing::Trigger() {
  // Without HoldFire, OnFire1 blocks further uses until the trigger is released; with it, uses
  // repeat once more than FireRate seconds have passed.
  if ((HoldFire || !OnFire1) && character && engine::Time::time() > timeTemp + FireRate) {
    Use();
    timeTemp = engine::Time::time();
  }
  OnFire1 = true;
}

void FPSItemUsing::Use() {
  engine::Debug::Log("Use item");
  CharacterInventory* inventory = character ? character->inventory.get() : nullptr;
  if (ItemUsed && !InfinityAmmo && inventory && inventory->GetItemNum(ItemUsed.get()) < 1) return;
  if (!OnAnimationEvent) OnAction();
  if (character) character->AttackAnimation(UsingType);
}

void FPSItemUsing::OnAction() {
  if (Item && character) {
    // The copy starts at the held object's position and rotation, then becomes a child of the
    // character so that it moves along with it.
    engine::GameObject::Instantiate(Item.get(), transform()->position(), transform()->rotation())
        ->transform()
        ->SetParent(character->transform());
    if (SoundUse)
      if (auto* source = GetComponent<engine::AudioSource>()) source->PlayOneShot(SoundUse);
  }
  CharacterInventory* inventory = character ? character->inventory.get() : nullptr;
  if (ItemUsed && !InfinityAmmo && inventory) inventory->RemoveItem(ItemUsed.get(), 1);
}
