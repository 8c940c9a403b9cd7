#pragma once
// A behaviour with a network side: it reads its object's NetworkIdentity (server, client,
// local player, authority), synchronises the SyncVar members it declares, and sends the
// commands, client calls and targeted calls of its call table (NetworkCalls.h).
//
// Synchronised variables are registered in declaration order, base classes first; variable i
// has dirty bit 1 << i. An initial state carries every variable; a delta carries the dirty
// mask (packed) and then only the variables whose bit is set.
#include <any>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/net/NetworkCalls.h"
#include "engine/net/NetworkReader.h"
#include "engine/net/NetworkTypes.h"
#include "engine/net/NetworkWriter.h"
#include "engine/scene/Component.h"

namespace engine {

namespace detail {
// Counts the times a behaviour gained a dirty bit; the server looks for changed state to send
// only when it moved (or the spawned objects changed).
inline uint64_t netDirtyMarks = 0;
}  // namespace detail

class NetworkConnection;
class NetworkIdentity;
class SyncVarBase;
template <class T>
class SyncVar;

namespace netdetail {
template <class T>
struct IsSyncVar : std::false_type {};
template <class T>
struct IsSyncVar<SyncVar<T>> : std::true_type {};

// A synchronised variable passed as a call argument travels as its value.
template <class A>
std::any ToNetArg(A&& arg) {
  if constexpr (IsSyncVar<std::remove_cvref_t<A>>::value)
    return std::any(arg.get());
  else
    return std::any(std::forward<A>(arg));
}
}  // namespace netdetail

class NetworkBehaviour : public Behaviour {
 public:
  NetworkBehaviour() = default;
  // A copy keeps the variables' registration (they are found by their place in the object),
  // never the original's dirty state.
  NetworkBehaviour(const NetworkBehaviour& other);

  NetworkIdentity* networkIdentity() const;
  bool isServer() const;
  bool isClient() const;
  bool isLocalPlayer() const;
  bool hasAuthority() const;
  bool localPlayerAuthority() const;
  NetworkInstanceId netId() const;
  short playerControllerId() const;
  // The server's connection to the owning client (server side), or null.
  NetworkConnection* connectionToClient() const;
  // This object's client connection to the server (client side), or null.
  NetworkConnection* connectionToServer() const;

  // Network hooks, called by the layer.
  virtual void OnStartServer() {}
  virtual void OnStartClient() {}
  virtual void OnStartLocalPlayer() {}
  virtual void OnStartAuthority() {}
  virtual void OnStopAuthority() {}
  virtual void OnNetworkDestroy() {}
  // Writes the synchronised state; returns whether anything was written. The base writes the
  // SyncVar members; overrides that add state of their own call it first.
  virtual bool OnSerialize(NetworkWriter& writer, bool initialState);
  // Reads what OnSerialize wrote. The base reads the SyncVar members: for an initial state it
  // stores them without hooks; for a delta it runs each changed variable's hook with the new
  // value (the variable still holds the old one) and then stores it. Malformed input marks the
  // reader failed and changes nothing.
  virtual void OnDeserialize(NetworkReader& reader, bool initialState);

  uint32_t syncVarDirtyBits() const { return dirtyBits_; }
  void SetDirtyBit(uint32_t bits) {
    if (bits & ~dirtyBits_) ++detail::netDirtyMarks;
    dirtyBits_ |= bits;
  }
  void ClearAllDirtyBits() { dirtyBits_ = 0; }
  size_t syncVarCount() const { return syncVars_.size(); }

  static const NetCallTable& ClassNetCallTable();
  virtual const NetCallTable& NetCalls() const { return ClassNetCallTable(); }

  // ---- used by SyncVar and the send functions below ----
  // Registers a member variable at `offset` bytes from this behaviour; returns its index.
  int RegisterSyncVar(ptrdiff_t offset);
  // On a host, a setter runs the variable's hook itself (the host's client gets no delta).
  bool SetterRunsHooks() const;
  // Resolves object references on this behaviour's side (server or its client).
  const NetObjectLookup* Lookup() const;
  void SendCall(NetCallKind kind, NetworkConnection* target, std::string_view name, const std::any* args,
                size_t count);

 private:
  SyncVarBase* VarAt(size_t i);
  std::vector<ptrdiff_t> syncVars_;
  uint32_t dirtyBits_ = 0;
};

// Sends a command from this behaviour's client to the server. With no client running it logs
// "Command function <name> called on server."; on the host the command runs at once, inside
// this call; otherwise the object must be the local player or owned by this client, else
// "Trying to send command for object without authority." is logged and nothing is sent.
template <class... A>
void CmdSend(NetworkBehaviour* self, std::string_view name, A&&... args) {
  std::array<std::any, sizeof...(A)> list{netdetail::ToNetArg(std::forward<A>(args))...};
  self->SendCall(NetCallKind::Command, nullptr, name, list.data(), list.size());
}

// Sends a client call from the server to every ready client that has the object; the host's
// own client runs it at once, in call order. Called elsewhere than on the server it is logged
// and dropped.
template <class... A>
void RpcSend(NetworkBehaviour* self, std::string_view name, A&&... args) {
  std::array<std::any, sizeof...(A)> list{netdetail::ToNetArg(std::forward<A>(args))...};
  self->SendCall(NetCallKind::ClientRpc, nullptr, name, list.data(), list.size());
}

// Sends a targeted call from the server to the client of one connection only.
template <class... A>
void TargetSend(NetworkBehaviour* self, NetworkConnection* conn, std::string_view name, A&&... args) {
  std::array<std::any, sizeof...(A)> list{netdetail::ToNetArg(std::forward<A>(args))...};
  self->SendCall(NetCallKind::TargetRpc, conn, name, list.data(), list.size());
}

}  // namespace engine

#include "engine/net/SyncVar.h"
