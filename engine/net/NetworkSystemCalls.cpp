/*
 * Builds and sends commands, RPCs, spawn messages and state deltas. Each message starts with a
 * NetMsg byte and the object's net id; WriteState fills the state part for both SendSpawn, which
 * sends everything, and SendDirtyState, which sends changes. SendSpawn enters the object in the
 * connection's visible_ set, and ClientRpc and delta messages go only to ready connections that
 * have it there. In-process delivery can run game code during Send, so recipients are gathered as
 * ids first and looked up again one by one.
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

// ---- calls --------------------------------------------------------------------------------

void NetworkSystem::SendCall(NetworkBehaviour& self, NetCallKind kind, NetworkConnection* target, std::string_view name,
                             const std::any* args, size_t count) {
  const NetCallEntry* entry = self.NetCalls().Find(name);
  // A name declared as another kind is refused too, so a command cannot go out as an RPC.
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
      // A missing client leaves via null, so a command on a server without its own client ends in
      // the error below.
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
      // A connection that was not sent the spawn has no object to run the call on, so it is left
      // out.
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
      // The caller names the one recipient, so readiness and visible_ are not consulted here.
      to.push_back(target->connectionId);
      break;
  }
  // Also covers a command from a behaviour without an identity, which the Command case lets
  // through when the other authority tests pass.
  if (!identity || identity->netId_.IsEmpty()) {
    Debug::LogWarning("Network: " + std::string(name) + " of " + Describe(self) + " is not spawned; nothing sent");
    return;
  }
  auto behaviours = identity->NetworkBehaviours();
  // The behaviour is named on the wire by its place in this list, so the third one is sent as 2.
  // The order must therefore be the same on both sides.
  auto place = std::find(behaviours.begin(), behaviours.end(), &self);
  NetworkWriter w;
  w.Write(static_cast<uint8_t>(kind == NetCallKind::Command     ? NetMsg::Command
                               : kind == NetCallKind::ClientRpc ? NetMsg::ClientRpc
                                                                : NetMsg::TargetRpc));
  w.WritePackedUInt32(identity->netId_.Value);
  w.WritePackedUInt32(static_cast<uint32_t>(place - behaviours.begin()));
  w.WritePackedUInt32(entry->hash());
  std::string error;
  // Encoding comes before any Send, so arguments that do not fit the declaration send nothing to
  // anyone.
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

// Writes the number of behaviours, then one sized block for each in order. A behaviour with
// nothing to say still gets an empty block, which keeps the positions aligned: with three
// behaviours and only the second dirty, the output is 3, empty, data, empty. The result tells
// whether any block holds data.
bool NetworkSystem::WriteState(NetworkIdentity& identity, bool initial, NetworkWriter& w) {
  std::vector<NetworkBehaviour*> behaviours = identity.KeptBehaviours();  // a copy: game code runs below
  w.WritePackedUInt32(static_cast<uint32_t>(behaviours.size()));
  bool any = false;
  NetworkWriter part;
  for (NetworkBehaviour* nb : behaviours) {
    part.Clear();
    bool wrote = (initial || nb->syncVarDirtyBits()) && nb->OnSerialize(part, initial);
    // OnSerialize may write something and still return false; those bytes are thrown away.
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
  // Bit 1 marks a scene object and bit 2 an object owned by this connection, so an owned scene
  // object gives 3 and an unowned template copy 0. The first bit also tells whether a scene id or
  // an asset id follows.
  w.Write(static_cast<uint8_t>((scene ? 1 : 0) | (owned ? 2 : 0)));
  if (scene)
    w.WritePackedUInt32(identity.sceneId_);
  else
    w.Write(std::string_view(identity.EffectiveAssetId()));
  NetCodec<Vector3>::Write(w, go->transform()->position());
  NetCodec<Quaternion>::Write(w, go->transform()->rotation());
  WriteState(identity, true, w);
  // Entered before the send, so an RPC or delta caused while the client handles the spawn already
  // reaches it.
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
  // Nothing gained a dirty bit, nothing was spawned or unspawned and the last pass left nothing
  // dirty: there is nothing to send.
  if (detail::netDirtyMarks == sentMarks_ && spawnedVersion_ == sentSpawnedVersion_ && !leftDirty_) return;
  // Noted before the pass starts, so a mark or spawn made by game code during the pass differs
  // from these values and brings on another pass.
  sentMarks_ = detail::netDirtyMarks;
  sentSpawnedVersion_ = spawnedVersion_;
  leftDirty_ = false;
  // References are collected first because the sends below can spawn or remove objects, which
  // would upset a walk over spawned_; an object gone by its turn is skipped.
  std::vector<Ref<NetworkIdentity>> dirty;
  for (auto& [id, ref] : spawned_) {
    if (!ref) continue;
    for (NetworkBehaviour* nb : ref->KeptBehaviours())
      if (nb->syncVarDirtyBits()) {
        dirty.push_back(ref);
        break;
      }
  }
  for (auto& ref : dirty) {
    if (!ref) continue;
    if (!ref->isServer_) {
      // The server side of this object has not started, so its bits stay set. The flag makes the
      // next call look again even if nothing else changes.
      leftDirty_ = true;
      continue;
    }
    uint32_t netId = ref->netId_.Value;
    NetworkWriter w;
    // A server-only object sends no delta, yet its bits are cleared below so that it does not
    // count as dirty on each later pass.
    if (!ref->serverOnly) {
      w.Write(static_cast<uint8_t>(NetMsg::UpdateVars));
      w.WritePackedUInt32(netId);
      WriteState(*ref, false, w);
    }
    // Cleared before sending: a change made while a client handles the delta (a hook that
    // sends a command, answered at once in process) is the next delta, not lost.
    for (NetworkBehaviour* nb : ref->KeptBehaviours()) nb->ClearAllDirtyBits();
    if (ref->serverOnly) continue;
    std::vector<int> to;
    for (auto& conn : serverConnections_)
      if (conn->isReady && conn->visible_.count(netId)) to.push_back(conn->connectionId);
    for (int id : to)
      if (NetworkConnection* conn = FindConnection(id)) conn->Send(0, w);
  }
}

}  // namespace engine
