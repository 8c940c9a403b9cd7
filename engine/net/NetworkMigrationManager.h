#pragma once
#include <vector>

#include "engine/net/NetworkTypes.h"
#include "engine/scene/Component.h"

namespace engine {

// Host migration: finds the peer that should take over as host. With one local host there is
// never another peer, so no new host is found.
class NetworkMigrationManager final : public Behaviour {
 public:
  bool hostMigration = true;
  // False: no peer can take over. `newHostInfo` is cleared and `youAreNewHost` is false.
  bool FindNewHost(PeerInfoMessage& newHostInfo, bool& youAreNewHost);
  const std::vector<PeerInfoMessage>& peers() const { return peers_; }

 private:
  std::vector<PeerInfoMessage> peers_;
};

}  // namespace engine
