#pragma once
// The body object of an item that switches an object on or off (a torch's light) on its action.
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "survival/world/ItemEquipment.h"

class CharacterSystem;

class ItemToggleEquipment : public ItemEquipment {
 public:
  engine::Ref<CharacterSystem> character;
  engine::Ref<engine::GameObject> ItemToggle;
  bool IsActive = false;
  engine::Ref<engine::AudioSource> audioSource;
  std::shared_ptr<engine::AudioClip> SoundFire;
  std::vector<std::shared_ptr<engine::AudioClip>> DamageSound;

  void Start() override;
  void Action() override;
};
