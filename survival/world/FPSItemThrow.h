#pragma once
// A throwable in the first-person hands (grenades): the primary trigger throws it hard, the
// secondary one softly; the server throws the item's object and one item leaves the inventory.
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "survival/world/FPSItemEquipment.h"

class Botoes;
class CharacterSystem;
class FPSController;
class ItemData;

class FPSItemThrow : public FPSItemEquipment {
 public:
  bool HoldFire = false;
  engine::Ref<engine::GameObject> Item;  // the object thrown
  float FireRate = 0.1f;
  int32_t UsingType = 0;
  engine::Ref<ItemData> ItemUsed;
  bool InfinityAmmo = false;
  bool OnAnimationEvent = false;
  float Force1 = 15;  // the primary throw
  float Force2 = 5;   // the secondary throw
  std::shared_ptr<engine::AudioClip> SoundThrow;
  engine::Ref<CharacterSystem> character;
  engine::Ref<FPSController> fpsController;
  float timeTemp = 0;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::Animator> animator;
  int32_t throwType = 0;  // 0 primary, 1 secondary
  engine::Ref<Botoes> BotoesPanel;

  void Trigger() override;
  void Trigger2() override;
  void OnAction() override;
  void Use();
  // The server's refusal of the throw being sent: true when it came in time to keep the item.
  bool Refuse();

  void Start() override;

 private:
  bool sending_ = false;  // inside the throw request
  bool refused_ = false;
};
