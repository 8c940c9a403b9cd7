#pragma once
// Watches the local client's ping on the server and asks the migration manager for a new host
// when it grows too long; on a solo local host it never does.
#include "engine/net/NetworkBehaviour.h"
#include "engine/net/NetworkTypes.h"

class HostMigrationManager : public engine::NetworkBehaviour {
 public:
  bool debug = false;
  bool youAreNewHost = false;
  engine::PeerInfoMessage newHostInfo;

  void Update() override;
};
