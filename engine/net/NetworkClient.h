#pragma once
// A client of the server: the host's own client (which shares the server's objects) or an
// in-process client (which makes its own copies of spawned objects from spawn messages, as a
// remote client would). The network system owns clients; keep them only for the current call.
#include <map>
#include <string>
#include <vector>

#include "engine/net/NetworkReader.h"
#include "engine/net/NetworkTypes.h"

namespace engine {

class NetworkConnection;
class NetworkIdentity;

class NetworkClient final : public NetObjectLookup {
 public:
  // Made by the network system only.
  NetworkClient(int id, bool local) : id_(id), local_(local) {}
  NetworkClient(const NetworkClient&) = delete;
  NetworkClient& operator=(const NetworkClient&) = delete;

  // True while any client of this process is running.
  static bool active();
  static std::vector<NetworkClient*> allClients();

  std::string serverIp = "localhost";
  int serverPort = 7777;

  int id() const { return id_; }
  // The id of the server's connection for this client (-1 while not connected).
  int serverConnectionId() const { return serverConnection_; }
  bool isConnected() const;
  // The host's own client: shares the server's objects.
  bool isLocalClient() const { return local_; }
  // Round trip time in milliseconds; the in-process transport has none.
  int GetRTT() const { return 0; }
  NetworkConnection* connection() const;
  bool ready() const;
  // Tells the server this client has loaded the scene and wants its objects.
  bool Ready();
  // Asks the server for a player object in the slot; the client must be ready.
  bool AddPlayer(short playerControllerId);
  const std::vector<PlayerController>& localPlayers() const { return localPlayers_; }
  // This client's object with that id (on the host's client: the server's object).
  GameObject* FindLocalObject(NetworkInstanceId netId) const override;
  NetworkIdentity* FindIdentity(NetworkInstanceId netId) const;
  void Disconnect();

 private:
  friend class NetworkSystem;
  int id_;
  bool local_;
  int serverConnection_ = -1;  // the server's connection id for this client
  std::vector<PlayerController> localPlayers_;
  std::map<uint32_t, Ref<NetworkIdentity>> objects_;  // in-process clients' copies
};

}  // namespace engine
