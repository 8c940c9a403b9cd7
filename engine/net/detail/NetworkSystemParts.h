#pragma once
// What the network system's server, client, call and receiving halves share.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkConnection.h"
#include "engine/net/NetworkSystem.h"
#include "engine/scene/GameObjectCore.h"

namespace engine {

struct NetworkSystem::ClientSlot {
  std::unique_ptr<NetworkClient> client;
  std::unique_ptr<NetworkConnection> toServer;
  bool failPending = false;  // a client with no host to reach: it fails on the next frame
  // An in-process client following a server scene change, and the player slots it asks for
  // again once the new scene is built.
  bool following = false;
  std::vector<short> rejoin;
};

namespace netdetail {

inline std::string Describe(const Component& c) { return c.gameObject() ? c.gameObject()->name : std::string("?"); }

inline void Dropped(const NetworkConnection& conn, std::string_view what) {
  Debug::LogWarning("Network: dropped a malformed " + std::string(what) + " on connection " +
                    std::to_string(conn.connectionId));
}

template <class T>
std::vector<Ref<T>> Refs(const std::vector<T*>& list) {
  return std::vector<Ref<T>>(list.begin(), list.end());
}

}  // namespace netdetail
}  // namespace engine
