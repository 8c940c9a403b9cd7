#pragma once
// A storage box: a world object with its own inventory that trades with a player's inventory,
// shares its content with every client as an items text and, when it is a placed object, keeps
// it in the preference store under the box's unique id.
#include <cstdint>
#include <string>

#include "engine/core/Vector3.h"
#include "engine/net/NetworkBehaviour.h"

class CharacterInventory;
class CharacterSystem;
class ObjectPlacing;

class ItemStocker : public engine::NetworkBehaviour {
  ENGINE_MESSAGES(ItemStocker, engine::NetworkBehaviour, {"Pickup", &ItemStocker::Pickup},
                  {"GetInfo", &ItemStocker::GetInfo})

 public:
  ItemStocker() = default;
  ItemStocker(const ItemStocker&) = default;

  std::string StockID = "mybox";  // a placed box uses its unique id
  engine::Ref<CharacterInventory> inventory;
  int32_t updateTemp = 0;  // the inventory's UpdateCount when last shared
  bool stockLoaded = false;
  engine::Ref<ObjectPlacing> placing;
  float DistanceLimit = 2;
  engine::Vector3 Offset;
  std::string ActiveText = "Interactive";
  engine::Ref<CharacterSystem> characterTemp;  // the character at the box
  engine::SyncVar<std::string> DataText{this, std::string(), &ItemStocker::OnStockChanged};
  bool AddStarterItem = false;
  bool DestroyIfEmpty = false;
  float DestroyDelay = 1;

  void LoadStock();
  void SaveStock();
  void UpdateStock();
  void GetUpdateStock();
  void OpenStock() { GetUpdateStock(); }
  void OnStockChanged(const std::string& datatext);
  // Receiver of "Pickup" (the interaction ray, on the server).
  void Pickup(CharacterSystem* character);
  // On the owning client: opens the box for its local character.
  void PickUpStock(CharacterSystem* character);
  void OnExit();
  void OnStay() {}
  void GetInfo();

  void Start() override;
  void OnStartServer() override;
  void Update() override;

 private:
  void Prepare();
  // Whether the content may be kept under StockID (a placed box with a well-formed id).
  bool Saved() const;
  bool destroying_ = false;
};
