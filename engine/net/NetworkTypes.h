#pragma once
// Small records of the network layer: instance ids, player slots, connection settings and the
// matchmaker's descriptions of matches.
#include <cstdint>
#include <string>

#include "engine/scene/Object.h"

namespace engine {

class GameObject;
class NetworkIdentity;

// The id the server gives a networked object when it spawns it; 0 is "none".
struct NetworkInstanceId {
  uint32_t Value = 0;

  constexpr NetworkInstanceId() = default;
  constexpr explicit NetworkInstanceId(uint32_t value) : Value(value) {}
  constexpr bool IsEmpty() const { return Value == 0; }
  std::string ToString() const { return std::to_string(Value); }
  static constexpr NetworkInstanceId Invalid() { return NetworkInstanceId(); }
  friend constexpr bool operator==(NetworkInstanceId a, NetworkInstanceId b) { return a.Value == b.Value; }
  friend constexpr bool operator!=(NetworkInstanceId a, NetworkInstanceId b) { return a.Value != b.Value; }
};

// One player object of a connection, by the connection's player slot.
struct PlayerController {
  short playerControllerId = -1;
  Ref<GameObject> gameObject;
  Ref<NetworkIdentity> identity;

  bool IsValid() const { return playerControllerId != -1 && gameObject; }
};

// Transport settings of a host or client. The in-process transport reads only the channel
// count; the rest is kept for a socket transport.
struct ConnectionConfig {
  int packetSize = 1440;
  int channelCount = 2;  // channel 0 reliable and ordered, channel 1 unreliable
  int connectTimeoutMs = 2000;
  int disconnectTimeoutMs = 2000;
};

using NetworkID = uint64_t;
using NodeID = uint16_t;

// A match this device created or joined, as the matchmaker answers it.
struct MatchInfo {
  std::string address;
  int port = 0;
  int domain = 0;
  NetworkID networkId = 0;
  NodeID nodeId = 0;
  bool usingRelay = false;
};

// One row of the matchmaker's match list.
struct MatchInfoSnapshot {
  NetworkID networkId = 0;
  NodeID hostNodeId = 0;
  std::string name;
  int averageEloScore = 0;
  int maxSize = 0;
  int currentSize = 0;
  bool isPrivate = false;
};

// What the host-migration manager knows of a peer.
struct PeerInfoMessage {
  int connectionId = -1;
  std::string address;
  int port = 0;
  bool isHost = false;
  bool isYou = false;
};

}  // namespace engine
