/*
 * Answers a host search with failure after overwriting whatever the caller passed in.
 */
#include "engine/net/NetworkMigrationManager.h"

namespace engine {

bool NetworkMigrationManager::FindNewHost(PeerInfoMessage& newHostInfo, bool& youAreNewHost) {
  newHostInfo = PeerInfoMessage{};
  youAreNewHost = false;
  return false;
}

}  // namespace engine
