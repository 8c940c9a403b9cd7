#pragma once
// Sends the player's local position and rotation through the legacy network view; what it
// reads from a peer is read and left unapplied.
#include "arena/core/LegacyNetwork.h"
#include "engine/scene/Component.h"

class PlayerNetworkViewScript : public engine::Behaviour, public Dunmarsh::LegacyNetworkObserved {
 public:
  void OnSerializeNetworkView(Dunmarsh::LegacyBitStream& stream) override;
};
