/*
 * On start it hands its damage sounds to the character at the hierarchy's root. Each action plays
 * the fire sound, then spawns a muzzle flash that is destroyed after 2 seconds.
 */
#include "survival/world/ItemWeaponEquipment.h"

#include "engine/scene/GameObjectCore.h"
#include "survival/world/CharacterSystem.h"

namespace {
// The character of the hierarchy's root (or of the object itself when it has none).
CharacterSystem* RootCharacter(engine::Transform* t) { return t->root()->gameObject()->GetComponent<CharacterSystem>(); }
}  // namespace

void ItemWeaponEquipment::Start() {
  audioSource = GetComponent<engine::AudioSource>();
  character = RootCharacter(transform());
  if (character) character->DamageSound = DamageSound;
}

void ItemWeaponEquipment::Action() {
  if (engine::AudioSource* source = audioSource.get(); source && source->isActiveAndEnabled() && SoundFire)
    source->PlayOneShot(SoundFire);
  if (!MuzzleFX) return;
  // The flash appears at EffectPoint, or at the item itself when none is set, but takes the item's
  // own rotation either way.
  engine::Transform* point = EffectPoint ? EffectPoint.get() : transform();
  engine::GameObject* flash = engine::GameObject::Instantiate(MuzzleFX.get(), point->position(), transform()->rotation());
  if (flash) engine::Object::Destroy(flash, 2);
}
