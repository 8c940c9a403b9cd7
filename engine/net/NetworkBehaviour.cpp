/*
 * Answers a behaviour's network questions from the NetworkIdentity on its object and packs its
 * SyncVar members for sending. Members are known by byte offset, and their order of registration
 * fixes both their dirty bit and their place in the stream. OnSerialize and OnDeserialize must
 * walk that list in the same way, since values carry no names. Calls are handed on to
 * NetworkSystem.
 */
#include "engine/net/NetworkBehaviour.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/NetworkSystem.h"
#include "engine/scene/GameObjectCore.h"

namespace engine {

NetworkBehaviour::NetworkBehaviour(const NetworkBehaviour& other) : Behaviour(other), syncVars_(other.syncVars_) {}

// Looked up on each call and not kept, so the getters below fall back to false, null, -1 or an
// empty id while there is no object or identity.
NetworkIdentity* NetworkBehaviour::networkIdentity() const {
  return gameObject() ? gameObject()->GetComponent<NetworkIdentity>() : nullptr;
}

bool NetworkBehaviour::isServer() const {
  NetworkIdentity* id = networkIdentity();
  return id && id->isServer();
}
bool NetworkBehaviour::isClient() const {
  NetworkIdentity* id = networkIdentity();
  return id && id->isClient();
}
bool NetworkBehaviour::isLocalPlayer() const {
  NetworkIdentity* id = networkIdentity();
  return id && id->isLocalPlayer();
}
bool NetworkBehaviour::hasAuthority() const {
  NetworkIdentity* id = networkIdentity();
  return id && id->hasAuthority();
}
bool NetworkBehaviour::localPlayerAuthority() const {
  NetworkIdentity* id = networkIdentity();
  return id && id->localPlayerAuthority;
}
NetworkInstanceId NetworkBehaviour::netId() const {
  NetworkIdentity* id = networkIdentity();
  return id ? id->netId() : NetworkInstanceId();
}
short NetworkBehaviour::playerControllerId() const {
  NetworkIdentity* id = networkIdentity();
  return id ? id->playerControllerId() : -1;
}
NetworkConnection* NetworkBehaviour::connectionToClient() const {
  NetworkIdentity* id = networkIdentity();
  return id ? id->connectionToClient() : nullptr;
}
NetworkConnection* NetworkBehaviour::connectionToServer() const {
  NetworkIdentity* id = networkIdentity();
  return id ? id->connectionToServer() : nullptr;
}

const NetCallTable& NetworkBehaviour::ClassNetCallTable() {
  static const NetCallTable table;
  return table;
}

// Registering an offset again returns its first index. The 33rd variable gets index 32, which has
// no bit in the 32-bit mask, so the delta loops stop before it.
int NetworkBehaviour::RegisterSyncVar(ptrdiff_t offset) {
  auto it = std::find(syncVars_.begin(), syncVars_.end(), offset);
  if (it != syncVars_.end()) return static_cast<int>(it - syncVars_.begin());
  if (syncVars_.size() == 32)
    Debug::LogError("Network: a behaviour has more than 32 synchronised variables; the rest only travel in initial states");
  syncVars_.push_back(offset);
  return static_cast<int>(syncVars_.size() - 1);
}

SyncVarBase* NetworkBehaviour::VarAt(size_t i) {
  return reinterpret_cast<SyncVarBase*>(reinterpret_cast<char*>(this) + syncVars_[i]);
}

bool NetworkBehaviour::SetterRunsHooks() const {
  NetworkSystem* sys = NetworkSystem::Find();
  if (!sys || !sys->serverActive() || !sys->localClient()) return false;
  NetworkIdentity* id = networkIdentity();
  // A client's own copy is excluded because its hooks run when a delta is read.
  return !(id && id->remoteCopy_);
}

const NetObjectLookup* NetworkBehaviour::Lookup() const {
  NetworkSystem* sys = NetworkSystem::Find();
  if (!sys) return nullptr;
  NetworkIdentity* id = networkIdentity();
  // An in-process client's copy must resolve ids among that client's objects, or it would be
  // handed the server's.
  if (id && id->remoteCopy_) return sys->FindClient(id->clientId_);
  return sys;
}

bool NetworkBehaviour::OnSerialize(NetworkWriter& writer, bool initialState) {
  size_t n = syncVars_.size();
  if (initialState) {
    for (size_t i = 0; i < n; ++i) VarAt(i)->Write(writer);
    return n > 0;
  }
  // The mask goes out even when zero, because the reading side expects one in every delta. With
  // dirty bits 5 (binary 101), variables 0 and 2 follow it.
  writer.WritePackedUInt32(dirtyBits_);
  for (size_t i = 0; i < n && i < 32; ++i)
    if (dirtyBits_ & (1u << i)) VarAt(i)->Write(writer);
  return dirtyBits_ != 0;
}

void NetworkBehaviour::OnDeserialize(NetworkReader& reader, bool initialState) {
  size_t n = syncVars_.size();
  // Check the whole part first, so a malformed one changes nothing.
  NetworkReader probe = reader;
  // An initial state has no mask, so all variables are taken. Skip must consume exactly what Read
  // will, or this check says nothing about the real pass.
  uint32_t mask = initialState ? 0xffffffffu : probe.ReadPackedUInt32();
  for (size_t i = 0; i < n; ++i)
    if (initialState || (i < 32 && (mask & (1u << i)))) VarAt(i)->Skip(probe);
  if (probe.failed()) {
    reader.Fail();
    return;
  }
  // Steps past the mask, so far read only through the probe, to leave reader at the first value.
  if (!initialState) reader.ReadPackedUInt32();
  for (size_t i = 0; i < n; ++i)
    if (initialState || (i < 32 && (mask & (1u << i)))) VarAt(i)->Read(reader, !initialState);
}

void NetworkBehaviour::SendCall(NetCallKind kind, NetworkConnection* target, std::string_view name, const std::any* args,
                                size_t count) {
  NetworkSystem::Get().SendCall(*this, kind, target, name, args, count);
}

}  // namespace engine
