#pragma once
// Drops a player's items as a backpack where the character died. The inventory lives on the
// owner's machine, so that machine sends its items text and the server spawns the backpack.
#include <string>

#include "engine/net/NetworkBehaviour.h"
#include "engine/scene/GameObjectCore.h"

class CharacterSystem;

class CharacterItemDroper : public engine::NetworkBehaviour {
  ENGINE_NETWORK_CALLS(CharacterItemDroper, engine::NetworkBehaviour,
                       engine::NetCommand("CmdDropItem", &CharacterItemDroper::CmdDropItem))

 public:
  CharacterItemDroper() = default;
  CharacterItemDroper(const CharacterItemDroper&) = default;

  engine::Ref<engine::GameObject> Backpack;  // template of a dropped backpack
  engine::Ref<CharacterSystem> character;

  // On the local player's machine: asks the server to drop everything it holds, and lets it go.
  void DropItem();
  // The backpack of a dead character carries what the server's copy of its inventory holds,
  // whatever the text names; that copy is emptied by it.
  void CmdDropItem(engine::NetworkConnection* from, std::string itemdata);

  void Awake() override;
};
