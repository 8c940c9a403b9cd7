#pragma once
// An item template of the catalogue, or a world item that carries an amount of it. Inventories
// refer to the templates only; a world item is a carrier that is gone once picked up. The amount
// and the per-item number (loaded bullets) are synchronised.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObjectCore.h"

class CharacterSystem;
class FPSItemEquipment;
class ItemEquipment;

class ItemData : public engine::NetworkBehaviour {
  ENGINE_MESSAGES(ItemData, engine::NetworkBehaviour, {"Pickup", &ItemData::PickupMessage},
                  {"GetInfo", &ItemData::GetInfo})

 public:
  ItemData() = default;
  ItemData(const ItemData&) = default;

  std::shared_ptr<engine::Sprite> ImageSprite;  // inventory icon
  std::string ItemName;  // display name, also a lookup key
  std::string Description;
  int32_t Price = 0;
  bool Stack = true;         // amounts add up in one slot; otherwise one slot per item
  bool Diario = false;       // hands itself to the first player as soon as it is in the world
  bool UniqueItem = false;   // held no more often than there are equipment points of its kind
  bool HideOnUse = true;
  bool TimeTodestroy = false;  // the world item removes itself 20 s after it appears
  engine::Ref<FPSItemEquipment> ItemFPS;  // held in first person when in the hands
  engine::Ref<ItemEquipment> ItemEquip;   // shown on the body when equipped
  engine::Ref<CharacterSystem> Player;    // the first "Player" when the item appeared
  std::vector<engine::Ref<engine::GameObject>> PlayerCharacter;
  engine::SyncVar<int32_t> Quantity{this, 1};
  engine::SyncVar<int32_t> NumTag{this, -1};  // -1: none
  std::shared_ptr<engine::AudioClip> SoundPickup;
  std::string ItemID;  // set by the catalogue
  int32_t ItemIndex = 0;
  bool SavePreviousUse = true;
  float AppearedAt = 0;  // game time of its start in the world

  // Server side: hands the item to the character (its inventory's owner adds it) and removes
  // the world item. An item that does not fit stays where it lies, and an item already taken
  // is never handed over twice.
  virtual void Pickup(CharacterSystem* character);
  // Receiver of "Pickup".
  void PickupMessage(CharacterSystem* character) { Pickup(character); }
  // On a fresh copy before it is spawned.
  void SetupDrop(int numtag, int num);
  // Shows "name x quantity" at the item in the HUD.
  void GetInfo();
  void RemoveItem();
  void NetworkQuantity(int32_t value) { Quantity = value; }
  void NetworkNumTag(int32_t value) { NumTag = value; }

  // Whether the world item was handed over (it is on its way out).
  bool taken() const { return taken_; }

  void Start() override;

 protected:
  // Checks the picker can take it and marks it taken; false when it must stay.
  bool TakeFor(CharacterSystem* character);
  void MarkTaken() { taken_ = true; }
  // Removes the world item on every machine.
  void Vanish();

 private:
  bool taken_ = false;
};
