#pragma once
// Sends the player's local position and rotation through the legacy network view; what it
// reads from a peer is read and left unapplied.
#include "engine/net/BitStream.h"
#include "engine/scene/Component.h"

class PlayerNetworkViewScript : public engine::Behaviour {
  ENGINE_MESSAGES(PlayerNetworkViewScript, engine::Behaviour,
                  {"OnSerializeNetworkView", &PlayerNetworkViewScript::OnSerializeNetworkView})

 public:
  void OnSerializeNetworkView(engine::BitStream* stream);
};
