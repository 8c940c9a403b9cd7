#pragma once
// The per-game network object of a game scene; it registers itself in Bastio when created.
// The players, score, chat and environment managers sit beside it on the same object.
#include "engine/net/NetworkBehaviour.h"

class NetworkSyncObject : public engine::NetworkBehaviour {
 public:
  void Awake() override;
};
