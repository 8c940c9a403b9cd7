#pragma once
// The network layer's state in one runtime: the server with its connections and spawned
// objects, the clients of this process, registered templates and the traffic counts. Game
// code goes through NetworkManager, NetworkServer, ClientScene and the networked behaviours;
// this is their shared back end (Runtime::Current().Get<NetworkSystem>()).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/NetworkCalls.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkConnection.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/NetworkTransport.h"
#include "engine/net/NetworkTypes.h"
#include "engine/scene/Runtime.h"

namespace engine {

class NetworkBehaviour;
class NetworkManager;

enum class NetMsg : uint8_t {
  Ready = 1,
  AddPlayer = 2,
  Command = 3,
  Spawn = 10,
  Destroy = 11,
  Owner = 12,
  UpdateVars = 13,
  ClientRpc = 14,
  TargetRpc = 15,
};

class NetworkSystem final : public Subsystem, public NetObjectLookup {
 public:
  NetworkSystem();
  ~NetworkSystem() override;

  // The current runtime's system, or null when none was made (nothing networked yet).
  static NetworkSystem* Find();
  static NetworkSystem& Get();

  // ---- server ----
  bool StartServer(int maxConnections);
  void StopServer();
  bool serverActive() const { return serverActive_; }
  int maxConnections() const { return maxConnections_; }
  std::vector<NetworkConnection*> connections() const;
  NetworkConnection* FindConnection(int connectionId) const;
  bool Spawn(GameObject* go, NetworkConnection* authorityOwner);
  bool SpawnObjects();
  void Unspawn(NetworkIdentity& identity, bool destroyObject);
  // An in-process client's copy is going away by itself.
  void ForgetCopy(NetworkIdentity& identity);
  bool AddPlayerForConnection(NetworkConnection* conn, GameObject* player, short id, bool replace);
  void SetClientReady(NetworkConnection* conn);
  void SetAllClientsNotReady();
  GameObject* FindLocalObject(NetworkInstanceId id) const override;  // the server's objects
  NetworkIdentity* FindServerIdentity(NetworkInstanceId id) const;

  // ---- clients ----
  // The host's own client (shares the server's objects); null without a running server.
  NetworkClient* ConnectLocalClient();
  NetworkClient* ConnectInProcessClient();
  // A client that would reach a host elsewhere: without a socket transport it fails on the
  // next frame (the manager hears OnClientDisconnect).
  NetworkClient* StartRemoteClient(const std::string& address, int port);
  void DisconnectClient(NetworkClient* client);
  NetworkClient* localClient() const;
  NetworkClient* FindClient(int id) const;
  std::vector<NetworkClient*> clients() const;
  bool anyClientActive() const { return !clients_.empty(); }
  bool ClientReady(NetworkClient& client);
  bool ClientAddPlayer(NetworkClient& client, short id);
  NetworkConnection* ClientConnection(const NetworkClient& client) const;

  // ---- templates ----
  void RegisterPrefab(const Ref<GameObject>& prefab);
  void UnregisterPrefab(const Ref<GameObject>& prefab);
  const std::vector<Ref<GameObject>>& prefabs() const { return prefabs_; }
  GameObject* FindPrefab(const std::string& assetId) const;

  // ---- manager ----
  NetworkManager* manager() const;
  void SetManager(NetworkManager* manager);
  // Set while a scene change started by the server is under way; the in-process clients that
  // are ready now follow it (see NetworkServer::ConnectInProcessClient).
  void BeginServerSceneChange();
  bool clientLoadedScene() const { return clientLoadedScene_; }
  void SetClientLoadedScene(bool loaded) { clientLoadedScene_ = loaded; }

  // ---- calls and state ----
  void SendCall(NetworkBehaviour& self, NetCallKind kind, NetworkConnection* target, std::string_view name,
                const std::any* args, size_t count);
  // Sends the deltas of every dirty spawned object (also at the end of every frame).
  void SendDirtyState();

  // ---- transport ----
  bool transportStarted() const { return serverActive_ || !clients_.empty(); }
  struct Totals {
    uint64_t fullBytesOut = 0, userBytesOut = 0, messagesOut = 0, messagesIn = 0, bytesIn = 0;
  };
  const Totals& totals() const { return totals_; }
  void SetPacketTap(NetworkTransport::PacketTap tap) { tap_ = std::move(tap); }
  void CountSent(NetworkConnection& from, int channel, size_t userBytes, const std::vector<uint8_t>& packet);
  void CountReceived(size_t bytes);

  // Subsystem hooks.
  void BeginFrame() override;
  void EndFrame() override;
  void SceneUnloading() override;
  void SceneLoaded() override;

 private:
  struct ClientSlot;
  NetworkConnection* NewServerConnection(NetworkClient& client, std::unique_ptr<NetworkConnection>& clientEnd);
  void OnServerMessage(NetworkConnection& conn, uint8_t type, NetworkReader& r);
  void OnClientMessage(NetworkClient& client, NetworkConnection& conn, uint8_t type, NetworkReader& r);
  void HandleCommand(NetworkConnection& conn, NetworkReader& r);
  void HandleSpawn(NetworkClient& client, NetworkReader& r);
  void HandleDestroy(NetworkClient& client, NetworkReader& r);
  void HandleOwner(NetworkClient& client, NetworkReader& r);
  void HandleUpdateVars(NetworkClient& client, NetworkReader& r);
  void HandleCall(NetworkClient& client, NetworkConnection& conn, NetCallKind kind, NetworkReader& r);
  void SendSpawn(NetworkConnection& conn, NetworkIdentity& identity);
  void SendOwner(NetworkConnection& conn, NetworkIdentity& identity);
  bool WriteState(NetworkIdentity& identity, bool initial, NetworkWriter& w);
  void DropClientObjects(NetworkClient& client);
  NetworkIdentity* ClientIdentity(const NetworkClient& client, uint32_t netId) const;
  void FailPendingRemoteClients();
  // The in-process clients that followed a scene change become ready and ask for their players.
  void RejoinFollowers();

  bool serverActive_ = false;
  int maxConnections_ = 0;
  uint32_t nextNetId_ = 1;
  uint32_t nextSceneId_ = 1;
  int nextConnectionId_ = 0;
  int nextClientId_ = 0;
  std::map<uint32_t, Ref<NetworkIdentity>> spawned_;
  uint64_t spawnedVersion_ = 0;  // moves whenever spawned_ changes
  // What the last pass for changed state saw, so a frame with nothing new skips the pass.
  uint64_t sentMarks_ = ~0ull, sentSpawnedVersion_ = ~0ull;
  bool leftDirty_ = true;  // it left dirty bits it could not send yet
  std::map<uint32_t, Ref<NetworkIdentity>> sceneObjects_;  // by scene id, server side
  std::vector<std::unique_ptr<NetworkConnection>> serverConnections_;
  std::vector<std::unique_ptr<ClientSlot>> clients_;
  // Closed connections and clients wait here until the next frame: a message handler that
  // closes its own connection is still running on it.
  std::vector<std::unique_ptr<NetworkConnection>> graveConnections_;
  std::vector<std::unique_ptr<ClientSlot>> graveClients_;
  std::vector<Ref<GameObject>> prefabs_;
  Ref<NetworkManager> manager_;
  bool sceneChangePending_ = false;
  bool clientLoadedScene_ = false;
  Totals totals_;
  NetworkTransport::PacketTap tap_;
};

}  // namespace engine
