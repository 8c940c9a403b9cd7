/*
 * Runs the server's side of networked objects: starting and stopping, spawning and unspawning, and
 * tying player objects to connections. StartServer has to come first, since Spawn, SpawnObjects
 * and AddPlayerForConnection refuse to work without it. The spawned_ table leads from ids to
 * objects, and each connection's visible_ set decides who is sent destroy and owner messages.
 * Hooks and in-process clients can call back in here at once, so loops walk copies of the lists
 * and test objects and connections again after each step.
 */
#include "engine/net/NetworkSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/net/NetworkManager.h"
#include "engine/net/detail/NetworkSystemParts.h"
#include "engine/scene/GameObjectCore.h"

namespace engine {

using netdetail::Refs;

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

// The order matters: objects are unspawned while the connections are still listed, because Unspawn
// sends its destroy messages through them.
void NetworkSystem::StopServer() {
  if (!serverActive_) return;
  // Unspawn erases from spawned_, so the loop needs its own list.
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
  ++spawnedVersion_;
  sceneObjects_.clear();
  for (auto& conn : serverConnections_) {
    conn->connected_ = false;
    if (conn->peer_) conn->peer_->connected_ = false;
    // Connections are moved aside and not freed here, so a pointer still held by a caller further
    // up the stack does not dangle.
    graveConnections_.push_back(std::move(conn));
  }
  serverConnections_.clear();
  sceneChangePending_ = false;
}

// Returns a fresh list of borrowed pointers. Callers can send while walking it even if
// serverConnections_ changes meanwhile.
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

// Null means either an unknown id or an entry whose object is gone.
NetworkIdentity* NetworkSystem::FindServerIdentity(NetworkInstanceId id) const {
  auto it = spawned_.find(id.Value);
  return it == spawned_.end() ? nullptr : it->second.get();
}

GameObject* NetworkSystem::FindLocalObject(NetworkInstanceId id) const {
  NetworkIdentity* identity = FindServerIdentity(id);
  return identity ? identity->gameObject() : nullptr;
}

// Gives the object an id, registers it, runs OnStartServer and then sends it to the ready
// connections. True does not promise that the object is still spawned, because a start hook can
// end it.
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
  // Spawning twice counts as success, but the owner passed the second time is not applied.
  if (identity->isServer_) return true;
  if (authorityOwner) {
    identity->ownerConnection_ = authorityOwner->connectionId;
    identity->clientAuthority_ = true;
  }
  NetworkClient* local = localClient();
  int localConn = local ? local->serverConnection_ : -1;
  identity->netId_ = NetworkInstanceId(nextNetId_++);
  identity->isServer_ = true;
  // The server has authority over objects without an owner and over those of the host's own
  // client. With the host on connection 0, owners -1 and 0 give true and owner 3 gives false.
  identity->hasAuthority_ = identity->ownerConnection_ < 0 || identity->ownerConnection_ == localConn;
  uint32_t netId = identity->netId_.Value;
  spawned_[netId] = identity;
  ++spawnedVersion_;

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

// Spawns the objects of the scene that are not spawned yet. Those already running are skipped, so
// a later call picks up only what is new.
bool NetworkSystem::SpawnObjects() {
  if (!serverActive_) return false;
  // Objects are gathered first because the hooks run by Spawn may create or destroy others. For
  // the same reason each one is checked again before its turn.
  std::vector<Ref<NetworkIdentity>> found;
  for (GameObject* go : GameObject::All())
    if (auto* identity = go->GetComponent<NetworkIdentity>())
      if (!identity->isServer_ && !identity->remoteCopy_ && !go->IsDestroying()) found.emplace_back(identity);
  for (auto& ref : found) {
    if (!ref || ref->isServer_) continue;
    // The scene id is set and entered in the table before Spawn, so a client that handles the
    // spawn message at once finds the template in HandleSpawn.
    ref->sceneId_ = nextSceneId_++;
    sceneObjects_[ref->sceneId_] = ref;
    Spawn(ref->gameObject(), nullptr);
  }
  return true;
}

// Ends the object's network life and, if asked, the object itself. For one that is not spawned
// only the destruction is left to do.
void NetworkSystem::Unspawn(NetworkIdentity& identity, bool destroyObject) {
  GameObject* go = identity.gameObject();
  if (!identity.isServer_) {
    if (destroyObject && go) Object::Destroy(go);
    return;
  }
  // Copied now because the hooks may destroy the identity, and the id is still needed for the
  // message and the tables.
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
  ++spawnedVersion_;
  if (identity.sceneId_) sceneObjects_.erase(identity.sceneId_);
  for (auto& conn : serverConnections_)
    std::erase_if(conn->playerControllers, [&](const PlayerController& pc) { return pc.identity.get() == &identity; });
  if (NetworkClient* local = localClient())
    std::erase_if(local->localPlayers_, [&](const PlayerController& pc) { return pc.identity.get() == &identity; });
  // Up to here the identity served only as an address or was known to be alive. Its fields may be
  // written only if it survived the hooks.
  if (!keep) return;
  // Back to the unspawned state: a later Spawn will accept the object, give it a new id and start
  // with no owner.
  identity.isServer_ = false;
  identity.isClient_ = false;
  identity.isLocalPlayer_ = false;
  identity.hasAuthority_ = false;
  identity.ownerConnection_ = -1;
  identity.clientAuthority_ = false;
  identity.playerControllerId_ = -1;
  if (destroyObject && go) Object::Destroy(go);
}

// Removes a copy from its client's tables without destroying it.
void NetworkSystem::ForgetCopy(NetworkIdentity& identity) {
  NetworkClient* client = FindClient(identity.clientId_);
  if (!client) return;
  auto it = client->objects_.find(identity.netId_.Value);
  // The id may lead to a different copy by now, and that entry has to stay.
  if (it != client->objects_.end() && it->second.get() == &identity) client->objects_.erase(it);
  std::erase_if(client->localPlayers_, [&](const PlayerController& pc) { return pc.identity.get() == &identity; });
}

// Puts an object into a connection's player slot and spawns it if needed.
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
    // A slot held by another live object is refused unless replace is set. The same object may be
    // entered again, and a slot whose object is gone is simply reused.
    if (slot->IsValid() && !replace && slot->identity.get() != identity) {
      Debug::LogError("Network: connection " + std::to_string(conn->connectionId) + " already has a player in slot " +
                      std::to_string(id));
      return false;
    }
    // The replaced player stays spawned. It keeps its owner only if Spawn was given one
    // explicitly, which clientAuthority_ records.
    if (NetworkIdentity* old = slot->identity.get(); old && old != identity) {
      old->playerControllerId_ = -1;
      if (!old->clientAuthority_) old->ownerConnection_ = -1;
    }
    *slot = PlayerController{id, player, identity};
  } else {
    conn->playerControllers.push_back(PlayerController{id, player, identity});
  }
  // Set before Spawn, which works out authority from the owner and runs hooks that may ask for it.
  identity->ownerConnection_ = conn->connectionId;
  identity->playerControllerId_ = id;
  if (!identity->isServer_) {
    if (!Spawn(player, nullptr)) return false;
  } else {
    NetworkClient* local = localClient();
    identity->hasAuthority_ = local && conn->connectionId == local->serverConnection_;
  }
  // A client cannot bind an object it does not have yet. In that case SetClientReady sends the
  // owner message later, after the spawns.
  if (conn->isReady && conn->visible_.count(identity->netId_.Value)) SendOwner(*conn, *identity);
  return true;
}

void NetworkSystem::SetClientReady(NetworkConnection* conn) {
  if (!conn || !conn->serverSide_ || conn->isReady) return;
  // Set before the sends, so objects spawned by code that runs during the loop reach this
  // connection through Spawn. The visible_ test then keeps any from being sent twice.
  conn->isReady = true;
  int connId = conn->connectionId;
  std::vector<Ref<NetworkIdentity>> all;
  for (auto& [id, ref] : spawned_) all.push_back(ref);
  for (auto& ref : all) {
    // Looked up again by id each time, because handling a message may have removed the connection.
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

// Clearing visible_ makes the next SetClientReady send every spawned object again, apart from
// server-only ones.
void NetworkSystem::SetAllClientsNotReady() {
  for (auto& conn : serverConnections_) {
    conn->isReady = false;
    conn->visible_.clear();
    if (conn->peer_) conn->peer_->isReady = false;
  }
}

}  // namespace engine
