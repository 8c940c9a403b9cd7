#pragma once
// A placed object: it carries the catalogue id of the item it was placed from and its unique
// placed-object id (three upper-case hexadecimal numbers joined by "-"), both synchronised.
#include <string>

#include "engine/net/NetworkBehaviour.h"

class ObjectPlacing : public engine::NetworkBehaviour {
  ENGINE_MESSAGES(ObjectPlacing, engine::NetworkBehaviour, {"SetItemID", &ObjectPlacing::SetItemID},
                  {"SetItemUID", &ObjectPlacing::SetItemUID})
  ENGINE_NETWORK_CALLS(ObjectPlacing, engine::NetworkBehaviour,
                       engine::NetClientRpc("RpcTellAllItemData", &ObjectPlacing::RpcTellAllItemData))

 public:
  ObjectPlacing() = default;
  ObjectPlacing(const ObjectPlacing&) = default;

  engine::SyncVar<std::string> ItemID{this, std::string()};
  engine::SyncVar<std::string> ItemData{this, std::string()};  // free data text of the object
  engine::SyncVar<std::string> ItemUID{this, std::string()};

  void SetItemID(std::string id) { ItemID = id; }
  void SetItemData(std::string data) { ItemData = data; }
  void SetItemUID(std::string uid) { ItemUID = uid; }
  // A new placed-object id (the save system's form).
  static std::string GetUniqueID();
  // Every client stores the three texts and tells its object ("OnPlacingReady").
  void RpcTellAllItemData(std::string itemID, std::string itemData, std::string itemUID);
  // On the host's own client the host tells every client what was placed.
  void OnStartClient() override;
  // Whether a text has the form of a unique placed-object id.
  static bool IsUniqueID(const std::string& text);
};
