/*
 * On start it hands its damage sounds to the character at the hierarchy's root. Each action plays
 * the fire sound and sets the linked object active or inactive from the current IsActive.
 */
#include "survival/world/ItemToggleEquipment.h"

#include "engine/scene/GameObjectCore.h"
#include "survival/world/CharacterSystem.h"

void ItemToggleEquipment::Start() {
  audioSource = GetComponent<engine::AudioSource>();
  character = transform()->root()->gameObject()->GetComponent<CharacterSystem>();
  if (character) character->DamageSound = DamageSound;
}

void ItemToggleEquipment::Action() {
  if (engine::AudioSource* source = audioSource.get(); source && source->isActiveAndEnabled() && SoundFire)
    source->PlayOneShot(SoundFire);
  if (ItemToggle) ItemToggle->SetActive(IsActive);
}
