#pragma once
// A one-shot placeholder: makes one local copy of Item with the given item id and unique id
// where it stands, then removes itself.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObjectCore.h"

class ObjectSpawn : public engine::Behaviour {
  ENGINE_MESSAGES(ObjectSpawn, engine::Behaviour, {"SetItemID", &ObjectSpawn::SetItemID},
                  {"SetItemUID", &ObjectSpawn::SetItemUID})

 public:
  std::string ItemID;
  std::string ItemUID;
  engine::Ref<engine::GameObject> Item;
  int32_t Group = 2;

  void SetItemID(std::string id) { ItemID = std::move(id); }
  void SetItemUID(std::string uid) { ItemUID = std::move(uid); }
  // A fresh unique id in the saves' format.
  void GenItemUID();

  void Awake() override;
};
