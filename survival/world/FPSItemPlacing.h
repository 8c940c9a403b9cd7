#pragma once
// A placeable item in the first-person hands: a local preview follows the aim over placing areas
// whose keys match the item's, and the trigger asks the server to place the item's object there,
// using one item from the inventory.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/PhysicsTypes.h"
#include "survival/world/FPSItemEquipment.h"

class CharacterSystem;
class FPSController;
class ItemData;

class FPSItemPlacing : public FPSItemEquipment {
 public:
  bool HoldFire = false;
  engine::Ref<engine::GameObject> Item;           // the networked object placed
  engine::Ref<engine::GameObject> ItemIndicator;  // the preview
  float FireRate = 0.1f;
  int32_t UsingType = 0;
  engine::Ref<ItemData> ItemUsed;
  bool InfinityAmmo = false;
  bool OnAnimationEvent = false;
  bool PlacingNormal = true;
  std::shared_ptr<engine::AudioClip> SoundPlaced;
  float Ranged = 4;
  std::vector<std::string> KeyPair{std::string()};
  engine::Ref<CharacterSystem> character;
  engine::Ref<FPSController> fpsController;
  float timeTemp = 0;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::GameObject> preplacingObject;
  engine::Ref<engine::GameObject> objectToSnap;

  // The first hit of the aim, in the physics engine's order, on a matching placing area; an
  // empty hit (distance 0) when there is none.
  engine::RaycastHit GoundPlacing();
  void Trigger() override;
  void OnAction() override;
  void Use();
  // The server's refusal of the placement being sent: true when it came in time to keep the item.
  bool Refuse();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool sending_ = false;  // inside the placement request
  bool refused_ = false;
};
