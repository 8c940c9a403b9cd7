#pragma once
// A first-person item that is used up from the hands (food, drink, medicine): the trigger makes
// a copy of its effect object under the character, which applies the effect, and takes one
// item from the inventory.
#include <memory>

#include "engine/assets/Assets.h"
#include "survival/world/FPSItemEquipment.h"

class Botoes;
class CharacterSystem;
class ItemData;

class FPSItemUsing : public FPSItemEquipment {
 public:
  bool HoldFire = false;
  engine::Ref<engine::GameObject> Item;  // the effect template
  float FireRate = 0.1f;
  int32_t UsingType = 0;
  engine::Ref<ItemData> ItemUsed;  // the catalogue item used up
  bool InfinityAmmo = false;
  bool OnAnimationEvent = false;
  std::shared_ptr<engine::AudioClip> SoundUse;
  engine::Ref<CharacterSystem> character;
  float timeTemp = 0;
  engine::Ref<Botoes> BotoesPanel;

  void Start() override;
  void Trigger() override;
  void OnAction() override;
  void Use();
};
