/*
 * Decodes the messages that reach the server and the clients of this process and applies them to
 * networked objects. Two dispatchers switch on the type byte and pass the reader on to the
 * handlers, which read their header fields first, then test the reader for failure, and look the
 * object up only after that. Malformed input goes to Dropped, while an unknown object gets a
 * warning. A client with local_ set shares the server's objects, so spawn, destroy and state
 * messages take a shorter path for it. Behaviour hooks can destroy the object they run on, hence
 * the Ref checks around them.
 */
#include "engine/net/NetworkSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/net/NetworkManager.h"
#include "engine/net/detail/NetworkSystemParts.h"
#include "engine/scene/GameObjectCore.h"

namespace engine {

using netdetail::Describe;
using netdetail::Dropped;
using netdetail::Refs;

// ---- receiving ----------------------------------------------------------------------------

void NetworkSystem::OnServerMessage(NetworkConnection& conn, uint8_t type, NetworkReader& r) {
  switch (static_cast<NetMsg>(type)) {
    case NetMsg::Ready:
      // A ready message has no payload, so a single trailing byte gets it refused.
      if (!r.AtEnd()) return Dropped(conn, "ready message");
      // With a manager running the decision is left to it, and nothing here marks the connection
      // ready.
      if (NetworkManager* m = manager())
        m->OnServerReady(&conn);
      else
        SetClientReady(&conn);
      return;
    case NetMsg::AddPlayer: {
      short id = NetCodec<int16_t>::Read(r);
      // Negative slots are refused because -1 is the value that marks a PlayerController as empty.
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

// A command names its target in three steps: the object by id, the behaviour by its index on that
// object, the method by hash. The bytes left after those are the arguments, which Invoke reads.
// The checks run in the same order, so ownership is tested before any argument is read.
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
  // The index comes from the sender. With two behaviours, 0 and 1 pass and 2 is refused.
  if (place >= behaviours.size()) return Dropped(conn, "command");
  NetworkBehaviour* nb = behaviours[place];
  const NetCallEntry* entry = nb->NetCalls().FindHash(hash);
  // The table can also hold calls of other kinds, so a hash that matches a client call must not
  // run here.
  if (!entry || entry->kind() != NetCallKind::Command) return Dropped(conn, "command (unknown name)");
  // Commands of the host's own client are the server's own; others must come from the owner.
  NetworkClient* local = localClient();
  bool fromHost = local && conn.connectionId == local->serverConnection_;
  // An object without an owner has ownerConnection_ -1, so commands from remote connections to it
  // are refused as well. If connection 2 owns the object, a command from connection 3 ends here.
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
  // Bounds the loop before anything is stored: a count of 5 with 3 bytes remaining is refused at
  // once.
  if (r.failed() || count > r.Remaining()) return false;  // every part takes at least a byte
  for (uint32_t i = 0; i < count; ++i) parts.push_back(r.ReadSubReader(r.ReadPackedUInt32()));
  return !r.failed() && r.AtEnd();
}

}  // namespace

// Makes a client's side of a spawned object in one of three ways: the host's client marks the
// server's object as its own too, a client that already has the id only takes the new state, and
// otherwise a copy is instantiated from a scene object or a prefab.
void NetworkSystem::HandleSpawn(NetworkClient& client, NetworkReader& r) {
  NetworkConnection& conn = *ClientConnection(client);
  uint32_t netId = r.ReadPackedUInt32();
  uint8_t flags = r.ReadByte();
  uint32_t sceneId = 0;
  std::string assetId;
  // Bit 0 tells whether a scene id or an asset id follows, bit 1 whether this client owns the
  // object. Flags of 3 thus mean an owned scene object, and anything above 3 is refused below.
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
    // A repeated spawn message stops here, so OnStartClient does not run a second time on the
    // shared object.
    if (identity->isClient_) return;
    identity->isClient_ = true;
    identity->clientId_ = client.id_;
    Ref<NetworkIdentity> keep(identity);
    for (auto& nb : Refs(identity->NetworkBehaviours()))
      if (nb) nb->OnStartClient();
    (void)owned;  // the host's copy is the server's: it has authority already
    return;
  }

  // The client can be sent an object it already has, for instance when it becomes ready again
  // after SetAllClientsNotReady cleared the server's record of what it sees. The full state is
  // applied to the present copy and the start hooks do not run again.
  if (NetworkIdentity* existing = ClientIdentity(client, netId)) {
    auto behaviours = existing->NetworkBehaviours();
    if (parts.size() != behaviours.size()) return Dropped(conn, "spawn message");
    for (size_t i = 0; i < parts.size(); ++i)
      if (parts[i].Length()) behaviours[i]->OnDeserialize(parts[i], true);
    return;
  }
  GameObject* source = nullptr;
  if (sceneId) {
    // SpawnObjects fills this table on the server side, so the template is the server's own scene
    // object and the client gets a copy of it.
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
  // Counted on the template, before Instantiate, so that a mismatch leaves no stray copy in the
  // scene.
  if (source->GetComponents<NetworkBehaviour>().size() != parts.size()) return Dropped(conn, "spawn message");
  GameObject* copy = GameObject::Instantiate(source, position, rotation);
  auto* identity = copy ? copy->GetComponent<NetworkIdentity>() : nullptr;
  if (!identity) return;
  // The copy is fully marked and registered before any state is read or hook runs, so code called
  // from there already sees its id, its client and its authority. remoteCopy_ is what makes Spawn
  // refuse this object later.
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
    // A bad part is only logged. The copy stays registered and its start hooks still run.
    if (parts[i].failed() || !parts[i].AtEnd())
      Debug::LogWarning("Network: malformed initial state of " + copy->name + " ignored");
  }
  // The hooks come after all the state, so OnStartClient sees the initial values of every
  // behaviour. OnStartAuthority follows only if the copy outlived the first round.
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
  // The hooks run while the id still leads to the object. The entry is erased afterwards even if a
  // hook has destroyed the object.
  for (auto& nb : Refs(identity->NetworkBehaviours()))
    if (nb) nb->OnNetworkDestroy();
  client.objects_.erase(netId);
  if (!keep) return;
  std::erase_if(client.localPlayers_, [&](const PlayerController& pc) { return pc.identity.get() == identity; });
  // The link to the client is cut before the object is destroyed.
  identity->isClient_ = false;
  identity->clientId_ = -1;
  Object::Destroy(identity->gameObject());
}

// Binds one of the client's player slots to an object. If slot 0 holds object 7 and the message
// names object 9, object 7 loses its local-player flag, its entry goes, and slot 0 then points to
// 9.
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
  // A copy that was spawned as owned had its OnStartAuthority in HandleSpawn, so the hook runs
  // here only when authority is new.
  bool newAuthority = !identity->hasAuthority_;
  identity->hasAuthority_ = true;
  Ref<NetworkIdentity> keep(identity);
  for (auto& nb : Refs(identity->NetworkBehaviours()))
    if (nb) nb->OnStartLocalPlayer();
  if (newAuthority && keep)
    for (auto& nb : Refs(keep->NetworkBehaviours()))
      if (nb) nb->OnStartAuthority();
}

// Applies changed variables, one part per behaviour. An empty part means there is nothing to read
// for that behaviour.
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
    // Each part has its own bounded reader, so a bad one is reported and the loop goes on with the
    // next.
    if (parts[i].failed() || !parts[i].AtEnd()) Dropped(conn, "state of " + Describe(*behaviours[i]));
  }
}

// Serves both kinds of call from server to client. The method found must be of the kind the
// message announced, so a targeted call cannot be run by a message of the other type.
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

}  // namespace engine
