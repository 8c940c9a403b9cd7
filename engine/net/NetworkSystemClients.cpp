/*
 * Connects, finds and closes the clients of this process. A slot in clients_ owns the client and
 * its end of the connection, while serverConnections_ owns the server's end; the two ends share an
 * id and point at each other through peer_. The host's client works on the server's own objects,
 * other in-process clients on their own copies, and a remote client has no server end and fails on
 * the next frame. Closed slots and connections move to the grave lists, so pointers held by
 * running handlers stay good until BeginFrame.
 */
#include "engine/net/NetworkSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/net/NetworkManager.h"
#include "engine/net/detail/NetworkSystemParts.h"
#include "engine/scene/GameObjectCore.h"

namespace engine {

// ---- clients ------------------------------------------------------------------------------

NetworkConnection* NetworkSystem::NewServerConnection(NetworkClient& client, std::unique_ptr<NetworkConnection>& clientEnd) {
  int id = nextConnectionId_++;
  auto server = std::make_unique<NetworkConnection>(id, true);
  auto toServer = std::make_unique<NetworkConnection>(id, false);
  // Raw pointers to the two objects; moving the owning unique_ptrs below does not move the
  // connections, so they stay correct.
  server->peer_ = toServer.get();
  toServer->peer_ = server.get();
  server->clientId_ = toServer->clientId_ = client.id_;
  // Each end looks up objects on its own side: the server's end among the server's objects, the
  // client's end through its client.
  server->lookup_ = this;
  toServer->lookup_ = &client;
  server->address = toServer->address = client.serverIp;
  server->handler_ = [this](NetworkConnection& c, uint8_t type, NetworkReader& r) { OnServerMessage(c, type, r); };
  // The handler keeps the id and not a pointer, so a message that comes after the client was
  // closed finds no client and is dropped.
  int cid = client.id_;
  toServer->handler_ = [this, cid](NetworkConnection& c, uint8_t type, NetworkReader& r) {
    if (NetworkClient* cl = FindClient(cid)) OnClientMessage(*cl, c, type, r);
  };
  client.serverConnection_ = id;
  clientEnd = std::move(toServer);
  serverConnections_.push_back(std::move(server));
  return serverConnections_.back().get();
}

NetworkClient* NetworkSystem::ConnectLocalClient() {
  if (!serverActive_) {
    Debug::LogError("Network: the host's client needs a running server");
    return nullptr;
  }
  // Asking again returns the same client. This comes before the full test, so a full server still
  // hands out the host's client.
  if (NetworkClient* local = localClient()) return local;
  // The host's own connection counts as well: with a limit of 2, the host and one more client fill
  // the server.
  if (static_cast<int>(serverConnections_.size()) >= maxConnections_) {
    Debug::LogWarning("Network: the server is full (" + std::to_string(maxConnections_) + " connections)");
    return nullptr;
  }
  auto slot = std::make_unique<ClientSlot>();
  slot->client = std::make_unique<NetworkClient>(nextClientId_++, true);
  // The manager's OnServerConnect is not called here, unlike in ConnectInProcessClient.
  NewServerConnection(*slot->client, slot->toServer);
  clients_.push_back(std::move(slot));
  return clients_.back()->client.get();
}

NetworkClient* NetworkSystem::ConnectInProcessClient() {
  if (!serverActive_) {
    Debug::LogError("Network: an in-process client needs a running server");
    return nullptr;
  }
  if (static_cast<int>(serverConnections_.size()) >= maxConnections_) {
    Debug::LogWarning("Network: the server is full (" + std::to_string(maxConnections_) + " connections)");
    return nullptr;
  }
  auto slot = std::make_unique<ClientSlot>();
  slot->client = std::make_unique<NetworkClient>(nextClientId_++, false);
  NetworkConnection* serverEnd = NewServerConnection(*slot->client, slot->toServer);
  // The slot is stored before the manager is told, so OnServerConnect can already find the client
  // and use its connection.
  clients_.push_back(std::move(slot));
  NetworkClient* client = clients_.back()->client.get();
  if (NetworkManager* m = manager()) m->OnServerConnect(serverEnd);
  return client;
}

NetworkClient* NetworkSystem::StartRemoteClient(const std::string& address, int port) {
  auto slot = std::make_unique<ClientSlot>();
  slot->client = std::make_unique<NetworkClient>(nextClientId_++, false);
  slot->client->serverIp = address;
  slot->client->serverPort = port;
  // There is no server end or message handler; the id -1 matches no connection made by
  // NewServerConnection.
  slot->toServer = std::make_unique<NetworkConnection>(-1, false);
  slot->toServer->address = address;
  slot->toServer->clientId_ = slot->client->id_;
  // Failure waits for BeginFrame, so the caller has the returned client in hand before the manager
  // hears of the disconnect.
  slot->failPending = true;
  clients_.push_back(std::move(slot));
  return clients_.back()->client.get();
}

void NetworkSystem::FailPendingRemoteClients() {
  // Walks a copy of the list because the body removes clients. The slot is looked up afresh, so a
  // client closed by an earlier callback is skipped.
  for (NetworkClient* c : clients()) {
    ClientSlot* slot = nullptr;
    for (auto& s : clients_)
      if (s->client.get() == c) slot = s.get();
    if (!slot || !slot->failPending) continue;
    // Cleared before the callback, so the failure is reported once even if the callback leads back
    // here.
    slot->failPending = false;
    slot->toServer->connected_ = false;
    Debug::LogWarning("Network: could not connect to " + c->serverIp + ":" + std::to_string(c->serverPort) +
                      " (no host runs in this process)");
    NetworkManager* m = manager();
    // The manager hears only about the client it holds as its own; others are closed with just the
    // warning.
    if (m && m->client() == c)
      m->OnClientDisconnect(slot->toServer.get());
    // The callback may have disconnected the client itself, in which case nothing is left to
    // close.
    if (FindClient(c->id_) == c) DisconnectClient(c);
  }
}

void NetworkSystem::DisconnectClient(NetworkClient* client) {
  auto it = std::find_if(clients_.begin(), clients_.end(), [&](auto& s) { return s->client.get() == client; });
  // Null, an unknown client or one already closed ends here, so a second call does no harm.
  if (it == clients_.end()) return;
  NetworkConnection* serverEnd = serverActive_ ? FindConnection(client->serverConnection_) : nullptr;
  // The manager is told while the connection is still listed and the client's copies still exist,
  // so its callback can work with both.
  if (serverEnd && !client->local_)
    if (NetworkManager* m = manager()) m->OnServerDisconnect(serverEnd);
  // The callback may have closed this client or added others, which makes the old iterator
  // unusable.
  it = std::find_if(clients_.begin(), clients_.end(), [&](auto& s) { return s->client.get() == client; });
  if (it == clients_.end()) return;
  DropClientObjects(*client);
  std::unique_ptr<ClientSlot> slot = std::move(*it);
  clients_.erase(it);
  slot->toServer->connected_ = false;
  slot->toServer->isReady = false;
  // Matched by peer and not by id, so only the end paired with this client is removed; a remote
  // client has none.
  auto server = std::find_if(serverConnections_.begin(), serverConnections_.end(),
                             [&](auto& c) { return c->peer_ == slot->toServer.get(); });
  if (server != serverConnections_.end()) {
    (*server)->connected_ = false;
    graveConnections_.push_back(std::move(*server));
    serverConnections_.erase(server);
  }
  graveClients_.push_back(std::move(slot));
}

void NetworkSystem::DropClientObjects(NetworkClient& client) {
  client.localPlayers_.clear();
  // These are the server's live objects, so only their client-side marks are taken off and nothing
  // is destroyed.
  if (client.local_) {
    for (auto& [id, ref] : spawned_)
      if (ref && ref->clientId_ == client.id_) {
        ref->isClient_ = false;
        ref->isLocalPlayer_ = false;
        ref->clientId_ = -1;
      }
    return;
  }
  // The map is emptied before any copy is destroyed, so code that runs as a copy goes away cannot
  // change the map being walked.
  auto copies = std::move(client.objects_);
  client.objects_.clear();
  for (auto& [id, ref] : copies)
    if (ref) {
      ref->isClient_ = false;
      ref->isLocalPlayer_ = false;
      // FindClient rejects negative ids, so a command from a copy that is on its way out finds no
      // client to send through.
      ref->clientId_ = -1;
      Object::Destroy(ref->gameObject());
    }
}

NetworkClient* NetworkSystem::localClient() const {
  for (auto& s : clients_)
    if (s->client->local_) return s->client.get();
  return nullptr;
}

NetworkClient* NetworkSystem::FindClient(int id) const {
  if (id < 0) return nullptr;
  for (auto& s : clients_)
    if (s->client->id_ == id) return s->client.get();
  return nullptr;
}

std::vector<NetworkClient*> NetworkSystem::clients() const {
  std::vector<NetworkClient*> out;
  for (auto& s : clients_) out.push_back(s->client.get());
  return out;
}

NetworkConnection* NetworkSystem::ClientConnection(const NetworkClient& client) const {
  for (auto& s : clients_)
    if (s->client.get() == &client) return s->toServer.get();
  return nullptr;
}

NetworkIdentity* NetworkSystem::ClientIdentity(const NetworkClient& client, uint32_t netId) const {
  // The host's client keeps no copies, so its net ids are looked up among the server's objects.
  if (client.local_) return FindServerIdentity(NetworkInstanceId(netId));
  auto it = client.objects_.find(netId);
  return it == client.objects_.end() ? nullptr : it->second.get();
}

bool NetworkSystem::ClientReady(NetworkClient& client) {
  NetworkConnection* conn = ClientConnection(client);
  if (!conn || !conn->isConnected()) {
    Debug::LogError("Network: Ready needs a connected client");
    return false;
  }
  // A repeated call succeeds without sending another Ready message.
  if (conn->isReady) return true;
  conn->isReady = true;
  // The host's server sees its own client's readiness at once: the host's client shares the
  // server's objects, so it must start them whatever the ready notification does.
  if (client.local_) SetClientReady(FindConnection(client.serverConnection_));
  NetworkWriter w;
  w.Write(static_cast<uint8_t>(NetMsg::Ready));
  // The connection is looked up again because SetClientReady can run game code that closes this
  // client; then no message goes out.
  if (NetworkConnection* c = ClientConnection(client)) c->Send(0, w);
  return true;
}

bool NetworkSystem::ClientAddPlayer(NetworkClient& client, short id) {
  NetworkConnection* conn = ClientConnection(client);
  if (!conn || !conn->isConnected() || !conn->isReady) {
    Debug::LogError("Network: AddPlayer needs a connected, ready client");
    return false;
  }
  if (id < 0) {
    Debug::LogError("Network: player slot " + std::to_string(id) + " is not valid");
    return false;
  }
  NetworkWriter w;
  w.Write(static_cast<uint8_t>(NetMsg::AddPlayer));
  w.Write(static_cast<int16_t>(id));
  // The result is that of the send alone and does not tell whether the server made a player.
  return conn->Send(0, w);
}

}  // namespace engine
