#pragma once
// One end of a link between the server and a client. The server keeps one per client
// (connectionToClient); each client keeps one to the server (connectionToServer). Messages are
// framed as [channel][packed length][message] and handed to the transport; the in-process
// transport gives the packet to the peer's HandleBytes at once, so a send is received before
// it returns. The network system owns every connection; keep them only for the current call.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/net/NetworkReader.h"
#include "engine/net/NetworkTypes.h"
#include "engine/net/NetworkWriter.h"

namespace engine {

class NetworkConnection {
 public:
  static constexpr int kChannelCount = 2;

  NetworkConnection(int id, bool serverSide);
  NetworkConnection(const NetworkConnection&) = delete;
  NetworkConnection& operator=(const NetworkConnection&) = delete;

  int connectionId = -1;
  int hostId = -1;
  std::string address = "localhost";
  // Server side: the client said it is ready and gets spawns and state. Client side: this
  // client has said so.
  bool isReady = false;
  // Server side: the player objects of this connection by player slot.
  std::vector<PlayerController> playerControllers;

  bool isConnected() const { return connected_; }
  bool serverSide() const { return serverSide_; }
  bool GetPlayerController(short playerControllerId, PlayerController& out) const;

  // Frames one message and hands it to the transport; false when closed or the channel is
  // unknown.
  bool Send(int channel, const NetworkWriter& message);
  // The transport's way in: one received packet. A packet or message that does not decode is
  // dropped with a warning.
  void HandleBytes(const uint8_t* data, size_t size);

  struct Stats {
    uint64_t messagesOut = 0, userBytesOut = 0, fullBytesOut = 0;
    uint64_t messagesIn = 0, bytesIn = 0, dropped = 0;
  };
  const Stats& stats() const { return stats_; }

 private:
  friend class NetworkSystem;
  using Handler = std::function<void(NetworkConnection&, uint8_t type, NetworkReader&)>;
  NetworkConnection* peer_ = nullptr;
  Handler handler_;
  const NetObjectLookup* lookup_ = nullptr;
  bool connected_ = true;
  bool serverSide_;
  int clientId_ = -1;                    // the client at the other end (server side) or this end
  std::unordered_set<uint32_t> visible_;  // server side: objects spawned on this connection
  Stats stats_;
};

}  // namespace engine
