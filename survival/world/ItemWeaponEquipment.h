#pragma once
// The body object of a weapon: it gives the character its damage sounds and, on its action,
// plays the fire sound and shows the muzzle flash for 2 seconds.
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "survival/world/ItemEquipment.h"

class CharacterSystem;

class ItemWeaponEquipment : public ItemEquipment {
 public:
  engine::Ref<CharacterSystem> character;
  engine::Ref<engine::GameObject> MuzzleFX;
  engine::Ref<engine::AudioSource> audioSource;
  std::shared_ptr<engine::AudioClip> SoundFire;
  std::vector<std::shared_ptr<engine::AudioClip>> DamageSound;

  void Start() override;
  void Action() override;
};
