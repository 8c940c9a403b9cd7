#pragma once
// A placed object: it carries the catalogue id of the item it was placed from and its unique
// placed-object id (three upper-case hexadecimal numbers joined by "-"), both synchronised.
#include <string>

#include "engine/net/NetworkBehaviour.h"

class ObjectPlacing : public engine::NetworkBehaviour {
  ENGINE_MESSAGES(ObjectPlacing, engine::NetworkBehaviour, {"SetItemID", &ObjectPlacing::SetItemID},
                  {"SetItemUID", &ObjectPlacing::SetItemUID})

 public:
  ObjectPlacing() = default;
  ObjectPlacing(const ObjectPlacing&) = default;

  engine::SyncVar<std::string> ItemID{this, std::string()};
  engine::SyncVar<std::string> ItemUID{this, std::string()};

  void SetItemID(std::string id) { ItemID = id; }
  void SetItemUID(std::string uid) { ItemUID = uid; }
  // Whether a text has the form of a unique placed-object id.
  static bool IsUniqueID(const std::string& text);
};
