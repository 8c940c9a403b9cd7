#include "engine/net/NetworkSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/net/NetworkManager.h"
#include "engine/scene/GameObject.h"

namespace engine {

struct NetworkSystem::ClientSlot {
  std::unique_ptr<NetworkClient> client;
  std::unique_ptr<NetworkConnection> toServer;
  bool failPending = false;  // a client with no host to reach: it fails on the next frame
};

namespace {

std::string Describe(const Component& c) { return c.gameObject() ? c.gameObject()->name : std::string("?"); }

void Dropped(const NetworkConnection& conn, std::string_view what) {
  Debug::LogWarning("Network: dropped a malformed " + std::string(what) + " on connection " +
                    std::to_string(conn.connectionId));
}

template <class T>
std::vector<Ref<T>> Refs(const std::vector<T*>& list) {
  return std::vector<Ref<T>>(list.begin(), list.end());
}

}  // namespace

NetworkSystem::NetworkSystem() = default;
NetworkSystem::~NetworkSystem() = default;

NetworkSystem* NetworkSystem::Find() {
  return Runtime::HasCurrent() ? Runtime::Current().Find<NetworkSystem>() : nullptr;
}

NetworkSystem& NetworkSystem::Get() { return Runtime::Current().Get<NetworkSystem>(); }

// ---- server -------------------------------------------------------------------------------

bool NetworkSystem::StartServer(int maxConnections) {
  if (serverActive_) {
    Debug::LogWarning("Network: the server is already running");
    return false;
  }
  serverActive_ = true;
  maxConnections_ = std::max(1, maxConnections);
  nextConnectionId_ = 0;
  return true;
}

void NetworkSystem::StopServer() {
  if (!serverActive_) return;
  std::vector<Ref<NetworkIdentity>> all;
  for (auto& [id, ref] : spawned_) all.push_back(ref);
  for (auto& ref : all)
    if (ref) Unspawn(*ref, true);
  // In-process clients cannot outlive the server; the host's own client is stopped by its
  // manager (StopClient) so that it hears OnStopClient.
  for (NetworkClient* c : clients())
    if (!c->isLocalClient()) DisconnectClient(c);
  serverActive_ = false;
  spawned_.clear();
  sceneObjects_.clear();
  for (auto& conn : serverConnections_) {
    conn->connected_ = false;
    if (conn->peer_) conn->peer_->connected_ = false;
    graveConnections_.push_back(std::move(conn));
  }
  serverConnections_.clear();
  sceneChangePending_ = false;
}

std::vector<NetworkConnection*> NetworkSystem::connections() const {
  std::vector<NetworkConnection*> out;
  for (auto& c : serverConnections_) out.push_back(c.get());
  return out;
}

NetworkConnection* NetworkSystem::FindConnection(int connectionId) const {
  for (auto& c : serverConnections_)
    if (c->connectionId == connectionId) return c.get();
  return nullptr;
}

NetworkIdentity* NetworkSystem::FindServerIdentity(NetworkInstanceId id) const {
  auto it = spawned_.find(id.Value);
  return it == spawned_.end() ? nullptr : it->second.get();
}

GameObject* NetworkSystem::FindLocalObject(NetworkInstanceId id) const {
  NetworkIdentity* identity = FindServerIdentity(id);
  return identity ? identity->gameObject() : nullptr;
}

bool NetworkSystem::Spawn(GameObject* go, NetworkConnection* authorityOwner) {
  if (!go) {
    Debug::LogError("Network: Spawn of a null object");
    return false;
  }
  if (!serverActive_) {
    Debug::LogError("Network: Spawn of " + go->name + " needs a running server");
    return false;
  }
  auto* identity = go->GetComponent<NetworkIdentity>();
  if (!identity) {
    Debug::LogError("Network: " + go->name + " has no NetworkIdentity and cannot be spawned");
    return false;
  }
  if (go->isTemplate()) {
    Debug::LogError("Network: " + go->name + " is a template; spawn a copy of it");
    return false;
  }
  if (identity->remoteCopy_) {
    Debug::LogError("Network: " + go->name + " is a client's copy and cannot be spawned by the server");
    return false;
  }
  if (identity->isServer_) return true;
  if (authorityOwner) {
    identity->ownerConnection_ = authorityOwner->connectionId;
    identity->clientAuthority_ = true;
  }
  NetworkClient* local = localClient();
  int localConn = local ? local->serverConnection_ : -1;
  identity->netId_ = NetworkInstanceId(nextNetId_++);
  identity->isServer_ = true;
  identity->hasAuthority_ = identity->ownerConnection_ < 0 || identity->ownerConnection_ == localConn;
  uint32_t netId = identity->netId_.Value;
  spawned_[netId] = identity;

  Ref<NetworkIdentity> keep(identity);
  for (auto& nb : Refs(identity->NetworkBehaviours()))
    if (nb) nb->OnStartServer();
  if (!keep || !keep->isServer_) return true;  // a start hook ended it again
  // The initial state carries every variable. Clear before sending: an in-process client may
  // answer at once with a command that changes the object again.
  for (NetworkBehaviour* nb : identity->NetworkBehaviours()) nb->ClearAllDirtyBits();
  if (!identity->serverOnly)
    for (NetworkConnection* conn : connections())
      if (conn->isReady && keep && keep->isServer_) SendSpawn(*conn, *identity);
  return true;
}

bool NetworkSystem::SpawnObjects() {
  if (!serverActive_) return false;
  std::vector<Ref<NetworkIdentity>> found;
  for (GameObject* go : GameObject::All())
    if (auto* identity = go->GetComponent<NetworkIdentity>())
      if (!identity->isServer_ && !identity->remoteCopy_ && !go->IsDestroying()) found.emplace_back(identity);
  for (auto& ref : found) {
    if (!ref || ref->isServer_) continue;
    ref->sceneId_ = nextSceneId_++;
    sceneObjects_[ref->sceneId_] = ref;
    Spawn(ref->gameObject(), nullptr);
  }
  return true;
}

void NetworkSystem::Unspawn(NetworkIdentity& identity, bool destroyObject) {
  GameObject* go = identity.gameObject();
  if (!identity.isServer_) {
    if (destroyObject && go) Object::Destroy(go);
    return;
  }
  uint32_t netId = identity.netId_.Value;
  Ref<NetworkIdentity> keep(&identity);
  for (auto& nb : Refs(identity.NetworkBehaviours()))
    if (nb) nb->OnNetworkDestroy();
  NetworkWriter w;
  w.Write(static_cast<uint8_t>(NetMsg::Destroy));
  w.WritePackedUInt32(netId);
  for (NetworkConnection* conn : connections())
    if (conn->visible_.erase(netId)) conn->Send(0, w);
  spawned_.erase(netId);
  if (identity.sceneId_) sceneObjects_.erase(identity.sceneId_);
  for (auto& conn : serverConnections_)
    std::erase_if(conn->playerControllers, [&](const PlayerController& pc) { return pc.identity.get() == &identity; });
  if (NetworkClient* local = localClient())
    std::erase_if(local->localPlayers_, [&](const PlayerController& pc) { return pc.identity.get() == &identity; });
  if (!keep) return;
  identity.isServer_ = false;
  identity.isClient_ = false;
  identity.isLocalPlayer_ = false;
  identity.hasAuthority_ = false;
  identity.ownerConnection_ = -1;
  identity.clientAuthority_ = false;
  identity.playerControllerId_ = -1;
  if (destroyObject && go) Object::Destroy(go);
}

void NetworkSystem::ForgetCopy(NetworkIdentity& identity) {
  NetworkClient* client = FindClient(identity.clientId_);
  if (!client) return;
  auto it = client->objects_.find(identity.netId_.Value);
  if (it != client->objects_.end() && it->second.get() == &identity) client->objects_.erase(it);
  std::erase_if(client->localPlayers_, [&](const PlayerController& pc) { return pc.identity.get() == &identity; });
}

bool NetworkSystem::AddPlayerForConnection(NetworkConnection* conn, GameObject* player, short id, bool replace) {
  if (!serverActive_ || !conn || !player) {
    Debug::LogError("Network: a player needs a running server, a connection and an object");
    return false;
  }
  auto* identity = player->GetComponent<NetworkIdentity>();
  if (!identity) {
    Debug::LogError("Network: player object " + player->name + " has no NetworkIdentity");
    return false;
  }
  if (id < 0) {
    Debug::LogError("Network: player slot " + std::to_string(id) + " is not valid");
    return false;
  }
  // Refuse what Spawn would refuse before the connection's slots are touched.
  if (!identity->isServer_ && (player->isTemplate() || identity->remoteCopy_)) {
    Debug::LogError("Network: player object " + player->name + " is a template or a client's copy; it cannot be spawned");
    return false;
  }
  auto slot = std::find_if(conn->playerControllers.begin(), conn->playerControllers.end(),
                           [&](const PlayerController& pc) { return pc.playerControllerId == id; });
  if (slot != conn->playerControllers.end()) {
    if (slot->IsValid() && !replace && slot->identity.get() != identity) {
      Debug::LogError("Network: connection " + std::to_string(conn->connectionId) + " already has a player in slot " +
                      std::to_string(id));
      return false;
    }
    if (NetworkIdentity* old = slot->identity.get(); old && old != identity) {
      old->playerControllerId_ = -1;
      if (!old->clientAuthority_) old->ownerConnection_ = -1;
    }
    *slot = PlayerController{id, player, identity};
  } else {
    conn->playerControllers.push_back(PlayerController{id, player, identity});
  }
  identity->ownerConnection_ = conn->connectionId;
  identity->playerControllerId_ = id;
  if (!identity->isServer_) {
    if (!Spawn(player, nullptr)) return false;
  } else {
    NetworkClient* local = localClient();
    identity->hasAuthority_ = local && conn->connectionId == local->serverConnection_;
  }
  if (conn->isReady && conn->visible_.count(identity->netId_.Value)) SendOwner(*conn, *identity);
  return true;
}

void NetworkSystem::SetClientReady(NetworkConnection* conn) {
  if (!conn || !conn->serverSide_ || conn->isReady) return;
  conn->isReady = true;
  int connId = conn->connectionId;
  std::vector<Ref<NetworkIdentity>> all;
  for (auto& [id, ref] : spawned_) all.push_back(ref);
  for (auto& ref : all) {
    conn = FindConnection(connId);
    if (!conn) return;
    if (ref && !ref->serverOnly && ref->isServer_ && !conn->visible_.count(ref->netId_.Value)) SendSpawn(*conn, *ref);
  }
  if (!(conn = FindConnection(connId))) return;
  std::vector<PlayerController> players = conn->playerControllers;
  for (auto& pc : players) {
    conn = FindConnection(connId);
    if (conn && pc.identity && conn->visible_.count(pc.identity->netId_.Value)) SendOwner(*conn, *pc.identity);
  }
}

void NetworkSystem::SetAllClientsNotReady() {
  for (auto& conn : serverConnections_) {
    conn->isReady = false;
    conn->visible_.clear();
    if (conn->peer_) conn->peer_->isReady = false;
  }
}

// ---- clients ------------------------------------------------------------------------------

NetworkConnection* NetworkSystem::NewServerConnection(NetworkClient& client, std::unique_ptr<NetworkConnection>& clientEnd) {
  int id = nextConnectionId_++;
  auto server = std::make_unique<NetworkConnection>(id, true);
  auto toServer = std::make_unique<NetworkConnection>(id, false);
  server->peer_ = toServer.get();
  toServer->peer_ = server.get();
  server->clientId_ = toServer->clientId_ = client.id_;
  server->lookup_ = this;
  toServer->lookup_ = &client;
  server->address = toServer->address = client.serverIp;
  server->handler_ = [this](NetworkConnection& c, uint8_t type, NetworkReader& r) { OnServerMessage(c, type, r); };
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
  if (NetworkClient* local = localClient()) return local;
  if (static_cast<int>(serverConnections_.size()) >= maxConnections_) {
    Debug::LogWarning("Network: the server is full (" + std::to_string(maxConnections_) + " connections)");
    return nullptr;
  }
  auto slot = std::make_unique<ClientSlot>();
  slot->client = std::make_unique<NetworkClient>(nextClientId_++, true);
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
  slot->toServer = std::make_unique<NetworkConnection>(-1, false);
  slot->toServer->address = address;
  slot->toServer->clientId_ = slot->client->id_;
  slot->failPending = true;
  clients_.push_back(std::move(slot));
  return clients_.back()->client.get();
}

void NetworkSystem::FailPendingRemoteClients() {
  for (NetworkClient* c : clients()) {
    ClientSlot* slot = nullptr;
    for (auto& s : clients_)
      if (s->client.get() == c) slot = s.get();
    if (!slot || !slot->failPending) continue;
    slot->failPending = false;
    slot->toServer->connected_ = false;
    Debug::LogWarning("Network: could not connect to " + c->serverIp + ":" + std::to_string(c->serverPort) +
                      " (no host runs in this process)");
    NetworkManager* m = manager();
    if (m && m->client() == c)
      m->OnClientDisconnect(slot->toServer.get());
    if (FindClient(c->id_) == c) DisconnectClient(c);
  }
}

void NetworkSystem::DisconnectClient(NetworkClient* client) {
  auto it = std::find_if(clients_.begin(), clients_.end(), [&](auto& s) { return s->client.get() == client; });
  if (it == clients_.end()) return;
  NetworkConnection* serverEnd = serverActive_ ? FindConnection(client->serverConnection_) : nullptr;
  if (serverEnd && !client->local_)
    if (NetworkManager* m = manager()) m->OnServerDisconnect(serverEnd);
  it = std::find_if(clients_.begin(), clients_.end(), [&](auto& s) { return s->client.get() == client; });
  if (it == clients_.end()) return;
  DropClientObjects(*client);
  std::unique_ptr<ClientSlot> slot = std::move(*it);
  clients_.erase(it);
  slot->toServer->connected_ = false;
  slot->toServer->isReady = false;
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
  if (client.local_) {
    for (auto& [id, ref] : spawned_)
      if (ref && ref->clientId_ == client.id_) {
        ref->isClient_ = false;
        ref->isLocalPlayer_ = false;
        ref->clientId_ = -1;
      }
    return;
  }
  auto copies = std::move(client.objects_);
  client.objects_.clear();
  for (auto& [id, ref] : copies)
    if (ref) {
      ref->isClient_ = false;
      ref->isLocalPlayer_ = false;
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
  if (conn->isReady) return true;
  conn->isReady = true;
  // The host's server sees its own client's readiness at once: the host's client shares the
  // server's objects, so it must start them whatever the ready notification does.
  if (client.local_) SetClientReady(FindConnection(client.serverConnection_));
  NetworkWriter w;
  w.Write(static_cast<uint8_t>(NetMsg::Ready));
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
  return conn->Send(0, w);
}

// ---- templates ----------------------------------------------------------------------------

void NetworkSystem::RegisterPrefab(const Ref<GameObject>& prefab) {
  if (!prefab) {
    Debug::LogError("Network: RegisterPrefab of an empty template");
    return;
  }
  auto* identity = prefab->GetComponent<NetworkIdentity>();
  if (!identity) {
    Debug::LogError("Network: template " + prefab->name + " has no NetworkIdentity");
    return;
  }
  for (auto& p : prefabs_) {
    if (p == prefab) return;
    if (auto* other = p ? p->GetComponent<NetworkIdentity>() : nullptr;
        other && other->EffectiveAssetId() == identity->EffectiveAssetId())
      Debug::LogWarning("Network: two templates share the asset id " + identity->EffectiveAssetId());
  }
  prefabs_.push_back(prefab);
}

void NetworkSystem::UnregisterPrefab(const Ref<GameObject>& prefab) {
  std::erase_if(prefabs_, [&](const Ref<GameObject>& p) { return !p || p == prefab; });
}

GameObject* NetworkSystem::FindPrefab(const std::string& assetId) const {
  auto matches = [&](const GameObject* go) {
    auto* identity = go ? go->GetComponent<NetworkIdentity>() : nullptr;
    return identity && identity->EffectiveAssetId() == assetId;
  };
  for (auto& p : prefabs_)
    if (matches(p.get())) return p.get();
  if (NetworkManager* m = manager()) {
    if (matches(m->playerPrefab.get())) return m->playerPrefab.get();
    for (auto& p : m->spawnPrefabs)
      if (matches(p.get())) return p.get();
  }
  return nullptr;
}

// ---- manager ------------------------------------------------------------------------------

NetworkManager* NetworkSystem::manager() const { return manager_.get(); }
void NetworkSystem::SetManager(NetworkManager* manager) { manager_ = manager; }
void NetworkSystem::BeginServerSceneChange() {
  sceneChangePending_ = true;
  clientLoadedScene_ = false;
}

// ---- calls --------------------------------------------------------------------------------

void NetworkSystem::SendCall(NetworkBehaviour& self, NetCallKind kind, NetworkConnection* target, std::string_view name,
                             const std::any* args, size_t count) {
  const NetCallEntry* entry = self.NetCalls().Find(name);
  if (!entry || entry->kind() != kind) {
    Debug::LogError("Network: " + std::string(ToString(kind)) + " " + std::string(name) + " is not declared by " +
                    Describe(self));
    return;
  }
  NetworkIdentity* identity = self.networkIdentity();
  NetworkConnection* via = nullptr;
  std::vector<int> to;
  switch (kind) {
    case NetCallKind::Command: {
      // A client's copy sends through that client; everything else belongs to this process's
      // own client, the host's.
      NetworkClient* client = identity && identity->remoteCopy_ ? FindClient(identity->clientId_) : localClient();
      via = client ? ClientConnection(*client) : nullptr;
      if (!via || !via->isConnected()) {
        Debug::LogError("Command function " + std::string(name) + " called on server.");
        return;
      }
      // On the host the server object is this client's object: the command runs at once.
      if (!(identity && identity->isServer()) && !self.isLocalPlayer() && !self.hasAuthority()) {
        Debug::LogWarning("Trying to send command for object without authority.");
        return;
      }
      break;
    }
    case NetCallKind::ClientRpc:
      if (!serverActive_ || !identity || !identity->isServer()) {
        Debug::LogError("RPC Function " + std::string(name) + " called on client.");
        return;
      }
      for (auto& conn : serverConnections_)
        if (conn->isReady && conn->visible_.count(identity->netId_.Value)) to.push_back(conn->connectionId);
      break;
    case NetCallKind::TargetRpc:
      if (!serverActive_ || !identity || !identity->isServer()) {
        Debug::LogError("TargetRPC Function " + std::string(name) + " called on client.");
        return;
      }
      if (!target || !target->serverSide_) {
        Debug::LogError("TargetRPC Function " + std::string(name) + " called without a server connection.");
        return;
      }
      to.push_back(target->connectionId);
      break;
  }
  if (!identity || identity->netId_.IsEmpty()) {
    Debug::LogWarning("Network: " + std::string(name) + " of " + Describe(self) + " is not spawned; nothing sent");
    return;
  }
  auto behaviours = identity->NetworkBehaviours();
  auto place = std::find(behaviours.begin(), behaviours.end(), &self);
  NetworkWriter w;
  w.Write(static_cast<uint8_t>(kind == NetCallKind::Command     ? NetMsg::Command
                               : kind == NetCallKind::ClientRpc ? NetMsg::ClientRpc
                                                                : NetMsg::TargetRpc));
  w.WritePackedUInt32(identity->netId_.Value);
  w.WritePackedUInt32(static_cast<uint32_t>(place - behaviours.begin()));
  w.WritePackedUInt32(entry->hash());
  std::string error;
  if (!entry->Encode(w, args, count, error)) {
    Debug::LogError("Network: " + std::string(name) + " of " + Describe(self) + ": " + error);
    return;
  }
  if (via) {
    via->Send(entry->channel(), w);
    return;
  }
  for (int id : to)
    if (NetworkConnection* conn = FindConnection(id)) conn->Send(entry->channel(), w);
}

bool NetworkSystem::WriteState(NetworkIdentity& identity, bool initial, NetworkWriter& w) {
  auto behaviours = identity.NetworkBehaviours();
  w.WritePackedUInt32(static_cast<uint32_t>(behaviours.size()));
  bool any = false;
  NetworkWriter part;
  for (NetworkBehaviour* nb : behaviours) {
    part.Clear();
    bool wrote = (initial || nb->syncVarDirtyBits()) && nb->OnSerialize(part, initial);
    if (!wrote) part.Clear();
    w.WriteBytesAndSize(part.data(), part.Position());
    any = any || wrote;
  }
  return any;
}

void NetworkSystem::SendSpawn(NetworkConnection& conn, NetworkIdentity& identity) {
  GameObject* go = identity.gameObject();
  uint32_t netId = identity.netId_.Value;
  bool scene = identity.sceneId_ != 0;
  bool owned = identity.ownerConnection_ == conn.connectionId;
  NetworkWriter w;
  w.Write(static_cast<uint8_t>(NetMsg::Spawn));
  w.WritePackedUInt32(netId);
  w.Write(static_cast<uint8_t>((scene ? 1 : 0) | (owned ? 2 : 0)));
  if (scene)
    w.WritePackedUInt32(identity.sceneId_);
  else
    w.Write(std::string_view(identity.EffectiveAssetId()));
  NetCodec<Vector3>::Write(w, go->transform()->position());
  NetCodec<Quaternion>::Write(w, go->transform()->rotation());
  WriteState(identity, true, w);
  conn.visible_.insert(netId);
  conn.Send(0, w);
}

void NetworkSystem::SendOwner(NetworkConnection& conn, NetworkIdentity& identity) {
  NetworkWriter w;
  w.Write(static_cast<uint8_t>(NetMsg::Owner));
  w.WritePackedUInt32(identity.netId_.Value);
  w.Write(static_cast<int16_t>(identity.playerControllerId_));
  conn.Send(0, w);
}

void NetworkSystem::SendDirtyState() {
  if (!serverActive_) return;
  std::vector<Ref<NetworkIdentity>> dirty;
  for (auto& [id, ref] : spawned_) {
    if (!ref) continue;
    for (NetworkBehaviour* nb : ref->NetworkBehaviours())
      if (nb->syncVarDirtyBits()) {
        dirty.push_back(ref);
        break;
      }
  }
  for (auto& ref : dirty) {
    if (!ref || !ref->isServer_) continue;
    uint32_t netId = ref->netId_.Value;
    NetworkWriter w;
    if (!ref->serverOnly) {
      w.Write(static_cast<uint8_t>(NetMsg::UpdateVars));
      w.WritePackedUInt32(netId);
      WriteState(*ref, false, w);
    }
    // Cleared before sending: a change made while a client handles the delta (a hook that
    // sends a command, answered at once in process) is the next delta, not lost.
    for (NetworkBehaviour* nb : ref->NetworkBehaviours()) nb->ClearAllDirtyBits();
    if (ref->serverOnly) continue;
    std::vector<int> to;
    for (auto& conn : serverConnections_)
      if (conn->isReady && conn->visible_.count(netId)) to.push_back(conn->connectionId);
    for (int id : to)
      if (NetworkConnection* conn = FindConnection(id)) conn->Send(0, w);
  }
}

// ---- receiving ----------------------------------------------------------------------------

void NetworkSystem::OnServerMessage(NetworkConnection& conn, uint8_t type, NetworkReader& r) {
  switch (static_cast<NetMsg>(type)) {
    case NetMsg::Ready:
      if (!r.AtEnd()) return Dropped(conn, "ready message");
      if (NetworkManager* m = manager())
        m->OnServerReady(&conn);
      else
        SetClientReady(&conn);
      return;
    case NetMsg::AddPlayer: {
      short id = NetCodec<int16_t>::Read(r);
      if (r.failed() || !r.AtEnd() || id < 0) return Dropped(conn, "add-player message");
      if (NetworkManager* m = manager())
        m->OnServerAddPlayer(&conn, id);
      else
        Debug::LogWarning("Network: a client asked for a player but no network manager runs");
      return;
    }
    case NetMsg::Command:
      return HandleCommand(conn, r);
    default:
      return Dropped(conn, "message of type " + std::to_string(type) + " for the server");
  }
}

void NetworkSystem::HandleCommand(NetworkConnection& conn, NetworkReader& r) {
  uint32_t netId = r.ReadPackedUInt32();
  uint32_t place = r.ReadPackedUInt32();
  uint32_t hash = r.ReadPackedUInt32();
  if (r.failed()) return Dropped(conn, "command");
  NetworkIdentity* identity = FindServerIdentity(NetworkInstanceId(netId));
  if (!identity) {
    Debug::LogWarning("Network: command for unknown object " + std::to_string(netId) + " dropped");
    return;
  }
  auto behaviours = identity->NetworkBehaviours();
  if (place >= behaviours.size()) return Dropped(conn, "command");
  NetworkBehaviour* nb = behaviours[place];
  const NetCallEntry* entry = nb->NetCalls().FindHash(hash);
  if (!entry || entry->kind() != NetCallKind::Command) return Dropped(conn, "command (unknown name)");
  // Commands of the host's own client are the server's own; others must come from the owner.
  NetworkClient* local = localClient();
  bool fromHost = local && conn.connectionId == local->serverConnection_;
  if (!fromHost && identity->ownerConnection_ != conn.connectionId) {
    Debug::LogWarning("Network: command " + entry->name() + " for " + Describe(*identity) + " came from connection " +
                      std::to_string(conn.connectionId) + ", which does not own it; dropped");
    return;
  }
  if (!entry->Invoke(*nb, r, &conn)) Dropped(conn, "command " + entry->name());
}

void NetworkSystem::OnClientMessage(NetworkClient& client, NetworkConnection& conn, uint8_t type, NetworkReader& r) {
  switch (static_cast<NetMsg>(type)) {
    case NetMsg::Spawn:
      return HandleSpawn(client, r);
    case NetMsg::Destroy:
      return HandleDestroy(client, r);
    case NetMsg::Owner:
      return HandleOwner(client, r);
    case NetMsg::UpdateVars:
      return HandleUpdateVars(client, r);
    case NetMsg::ClientRpc:
      return HandleCall(client, conn, NetCallKind::ClientRpc, r);
    case NetMsg::TargetRpc:
      return HandleCall(client, conn, NetCallKind::TargetRpc, r);
    default:
      return Dropped(conn, "message of type " + std::to_string(type) + " for a client");
  }
}

namespace {

// The per-behaviour parts of a state message, each bounded by its length.
bool ReadParts(NetworkReader& r, std::vector<NetworkReader>& parts) {
  uint32_t count = r.ReadPackedUInt32();
  if (r.failed() || count > r.Remaining()) return false;  // every part takes at least a byte
  for (uint32_t i = 0; i < count; ++i) parts.push_back(r.ReadSubReader(r.ReadPackedUInt32()));
  return !r.failed() && r.AtEnd();
}

}  // namespace

void NetworkSystem::HandleSpawn(NetworkClient& client, NetworkReader& r) {
  NetworkConnection& conn = *ClientConnection(client);
  uint32_t netId = r.ReadPackedUInt32();
  uint8_t flags = r.ReadByte();
  uint32_t sceneId = 0;
  std::string assetId;
  if (flags & 1)
    sceneId = r.ReadPackedUInt32();
  else
    assetId = r.ReadString();
  Vector3 position = NetCodec<Vector3>::Read(r);
  Quaternion rotation = NetCodec<Quaternion>::Read(r);
  std::vector<NetworkReader> parts;
  if (r.failed() || netId == 0 || flags > 3 || !ReadParts(r, parts)) return Dropped(conn, "spawn message");
  bool owned = flags & 2;

  if (client.local_) {
    NetworkIdentity* identity = FindServerIdentity(NetworkInstanceId(netId));
    if (!identity) {
      Debug::LogWarning("Network: spawn of unknown object " + std::to_string(netId) + " dropped");
      return;
    }
    if (parts.size() != identity->NetworkBehaviours().size()) return Dropped(conn, "spawn message");
    if (identity->isClient_) return;
    identity->isClient_ = true;
    identity->clientId_ = client.id_;
    Ref<NetworkIdentity> keep(identity);
    for (auto& nb : Refs(identity->NetworkBehaviours()))
      if (nb) nb->OnStartClient();
    (void)owned;  // the host's copy is the server's: it has authority already
    return;
  }

  if (NetworkIdentity* existing = ClientIdentity(client, netId)) {
    auto behaviours = existing->NetworkBehaviours();
    if (parts.size() != behaviours.size()) return Dropped(conn, "spawn message");
    for (size_t i = 0; i < parts.size(); ++i)
      if (parts[i].Length()) behaviours[i]->OnDeserialize(parts[i], true);
    return;
  }
  GameObject* source = nullptr;
  if (sceneId) {
    auto it = sceneObjects_.find(sceneId);
    if (it != sceneObjects_.end() && it->second) source = it->second->gameObject();
  } else {
    source = FindPrefab(assetId);
  }
  if (!source) {
    Debug::LogWarning("Network: client " + std::to_string(client.id_) + " has no template for " +
                      (sceneId ? "scene object " + std::to_string(sceneId) : "asset '" + assetId + "'") + "; object " +
                      std::to_string(netId) + " not spawned");
    return;
  }
  if (source->GetComponents<NetworkBehaviour>().size() != parts.size()) return Dropped(conn, "spawn message");
  GameObject* copy = GameObject::Instantiate(source, position, rotation);
  auto* identity = copy ? copy->GetComponent<NetworkIdentity>() : nullptr;
  if (!identity) return;
  identity->netId_ = NetworkInstanceId(netId);
  identity->sceneId_ = sceneId;
  identity->remoteCopy_ = true;
  identity->clientId_ = client.id_;
  identity->isClient_ = true;
  identity->hasAuthority_ = owned;
  client.objects_[netId] = identity;
  auto behaviours = identity->NetworkBehaviours();
  for (size_t i = 0; i < parts.size() && i < behaviours.size(); ++i) {
    if (!parts[i].Length()) continue;
    behaviours[i]->OnDeserialize(parts[i], true);
    if (parts[i].failed() || !parts[i].AtEnd())
      Debug::LogWarning("Network: malformed initial state of " + copy->name + " ignored");
  }
  Ref<NetworkIdentity> keep(identity);
  for (auto& nb : Refs(behaviours))
    if (nb) nb->OnStartClient();
  if (owned && keep)
    for (auto& nb : Refs(keep->NetworkBehaviours()))
      if (nb) nb->OnStartAuthority();
}

void NetworkSystem::HandleDestroy(NetworkClient& client, NetworkReader& r) {
  NetworkConnection& conn = *ClientConnection(client);
  uint32_t netId = r.ReadPackedUInt32();
  if (r.failed() || !r.AtEnd() || netId == 0) return Dropped(conn, "destroy message");
  if (client.local_) return;  // the server already ended the shared object's network life
  NetworkIdentity* identity = ClientIdentity(client, netId);
  if (!identity) return;
  Ref<NetworkIdentity> keep(identity);
  for (auto& nb : Refs(identity->NetworkBehaviours()))
    if (nb) nb->OnNetworkDestroy();
  client.objects_.erase(netId);
  if (!keep) return;
  std::erase_if(client.localPlayers_, [&](const PlayerController& pc) { return pc.identity.get() == identity; });
  identity->isClient_ = false;
  identity->clientId_ = -1;
  Object::Destroy(identity->gameObject());
}

void NetworkSystem::HandleOwner(NetworkClient& client, NetworkReader& r) {
  NetworkConnection& conn = *ClientConnection(client);
  uint32_t netId = r.ReadPackedUInt32();
  short slot = NetCodec<int16_t>::Read(r);
  if (r.failed() || !r.AtEnd() || slot < 0) return Dropped(conn, "owner message");
  NetworkIdentity* identity = ClientIdentity(client, netId);
  if (!identity) {
    Debug::LogWarning("Network: owner message for unknown object " + std::to_string(netId) + " dropped");
    return;
  }
  for (auto& pc : client.localPlayers_)
    if (pc.playerControllerId == slot && pc.identity && pc.identity.get() != identity) pc.identity->isLocalPlayer_ = false;
  std::erase_if(client.localPlayers_, [&](const PlayerController& pc) { return pc.playerControllerId == slot; });
  client.localPlayers_.push_back(PlayerController{slot, identity->gameObject(), identity});
  identity->isLocalPlayer_ = true;
  identity->playerControllerId_ = slot;
  bool newAuthority = !identity->hasAuthority_;
  identity->hasAuthority_ = true;
  Ref<NetworkIdentity> keep(identity);
  for (auto& nb : Refs(identity->NetworkBehaviours()))
    if (nb) nb->OnStartLocalPlayer();
  if (newAuthority && keep)
    for (auto& nb : Refs(keep->NetworkBehaviours()))
      if (nb) nb->OnStartAuthority();
}

void NetworkSystem::HandleUpdateVars(NetworkClient& client, NetworkReader& r) {
  NetworkConnection& conn = *ClientConnection(client);
  uint32_t netId = r.ReadPackedUInt32();
  std::vector<NetworkReader> parts;
  if (r.failed() || !ReadParts(r, parts)) return Dropped(conn, "state message");
  NetworkIdentity* identity = ClientIdentity(client, netId);
  if (!identity) {
    Debug::LogWarning("Network: state for unknown object " + std::to_string(netId) + " dropped");
    return;
  }
  auto behaviours = identity->NetworkBehaviours();
  if (parts.size() != behaviours.size()) return Dropped(conn, "state message");
  // The host's client shares the server's objects: the setters already stored the values
  // and ran the hooks there.
  if (client.local_) return;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (!parts[i].Length()) continue;
    behaviours[i]->OnDeserialize(parts[i], false);
    if (parts[i].failed() || !parts[i].AtEnd()) Dropped(conn, "state of " + Describe(*behaviours[i]));
  }
}

void NetworkSystem::HandleCall(NetworkClient& client, NetworkConnection& conn, NetCallKind kind, NetworkReader& r) {
  uint32_t netId = r.ReadPackedUInt32();
  uint32_t place = r.ReadPackedUInt32();
  uint32_t hash = r.ReadPackedUInt32();
  const char* what = kind == NetCallKind::ClientRpc ? "client call" : "targeted call";
  if (r.failed()) return Dropped(conn, what);
  NetworkIdentity* identity = ClientIdentity(client, netId);
  if (!identity) {
    Debug::LogWarning("Network: " + std::string(what) + " for unknown object " + std::to_string(netId) + " dropped");
    return;
  }
  auto behaviours = identity->NetworkBehaviours();
  if (place >= behaviours.size()) return Dropped(conn, what);
  NetworkBehaviour* nb = behaviours[place];
  const NetCallEntry* entry = nb->NetCalls().FindHash(hash);
  if (!entry || entry->kind() != kind) return Dropped(conn, std::string(what) + " (unknown name)");
  if (!entry->Invoke(*nb, r, &conn)) Dropped(conn, std::string(what) + " " + entry->name());
}

// ---- frame --------------------------------------------------------------------------------

void NetworkSystem::BeginFrame() {
  // Nothing of an earlier frame is on the stack any more.
  graveConnections_.clear();
  graveClients_.clear();
  FailPendingRemoteClients();
}

void NetworkSystem::EndFrame() { SendDirtyState(); }

void NetworkSystem::SceneLoaded() {
  if (!serverActive_) return;
  SpawnObjects();
  if (!sceneChangePending_) return;
  sceneChangePending_ = false;
  clientLoadedScene_ = true;
  NetworkManager* m = manager();
  if (!m) return;
  m->OnServerSceneChanged(Runtime::Current().activeSceneName());
  if (NetworkClient* local = localClient(); local && manager())
    if (NetworkConnection* conn = ClientConnection(*local)) manager()->OnClientSceneChanged(conn);
}

// ---- transport ----------------------------------------------------------------------------

void NetworkSystem::CountSent(NetworkConnection& from, int channel, size_t userBytes, const std::vector<uint8_t>& packet) {
  totals_.messagesOut++;
  totals_.userBytesOut += userBytes;
  totals_.fullBytesOut += packet.size();
  if (tap_) tap_(from.connectionId, from.serverSide_, channel, packet);
}

void NetworkSystem::CountReceived(size_t bytes) {
  totals_.messagesIn++;
  totals_.bytesIn += bytes;
}

}  // namespace engine
