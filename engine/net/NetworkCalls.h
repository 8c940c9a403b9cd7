#pragma once
// Commands (owner's client to server), client calls (server to every client) and targeted
// calls (server to one connection), declared per networked behaviour class in a table that
// inherits its base class's table:
//
//   class Gun : public engine::NetworkBehaviour {
//     ENGINE_NETWORK_CALLS(Gun, engine::NetworkBehaviour,
//                          engine::NetCommand("CmdFire", &Gun::CmdFire),
//                          engine::NetClientRpc("RpcShot", &Gun::RpcShot, 1),
//                          engine::NetTargetRpc("TargetAmmo", &Gun::TargetAmmo))
//     void CmdFire(Vector3 origin, uint8_t team);
//     ...
//   };
//
// A call travels as its name's hash, the object's instance id, the behaviour's place on the
// object and the arguments in order (see NetCodec.h). A parameter of type NetworkConnection*
// may come first: it is not sent, and receives the connection the call arrived on.
#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/net/NetCodec.h"

namespace engine {

class NetworkBehaviour;
class NetworkConnection;

enum class NetCallKind : uint8_t { Command, ClientRpc, TargetRpc };

const char* ToString(NetCallKind kind);

// The 32-bit hash that names a call on the wire (FNV-1a of the name).
uint32_t NetCallHash(std::string_view name);

class NetCallEntry {
 public:
  using Encoder = bool (*)(NetworkWriter&, const std::any* args, size_t count, std::string& error);
  using Invoker = std::function<bool(NetworkBehaviour&, NetworkReader&, NetworkConnection*)>;

  template <class T, class... P>
  static NetCallEntry Make(NetCallKind kind, const char* name, void (T::*fn)(P...), int channel) {
    NetCallEntry e(kind, name, channel);
    e.encode_ = &EncodeArgs<std::remove_cvref_t<P>...>;
    e.invoke_ = [fn](NetworkBehaviour& nb, NetworkReader& r, NetworkConnection*) {
      T* self = dynamic_cast<T*>(&nb);
      std::tuple<std::remove_cvref_t<P>...> args;
      if (!self || !DecodeArgs(r, args)) return false;
      std::apply([&](auto&... a) { (self->*fn)(a...); }, args);
      return true;
    };
    return e;
  }
  template <class T, class... P>
  static NetCallEntry Make(NetCallKind kind, const char* name, void (T::*fn)(NetworkConnection*, P...),
                           int channel) {
    NetCallEntry e(kind, name, channel);
    e.encode_ = &EncodeArgs<std::remove_cvref_t<P>...>;
    e.invoke_ = [fn](NetworkBehaviour& nb, NetworkReader& r, NetworkConnection* conn) {
      T* self = dynamic_cast<T*>(&nb);
      std::tuple<std::remove_cvref_t<P>...> args;
      if (!self || !DecodeArgs(r, args)) return false;
      std::apply([&](auto&... a) { (self->*fn)(conn, a...); }, args);
      return true;
    };
    return e;
  }

  const std::string& name() const { return name_; }
  uint32_t hash() const { return hash_; }
  NetCallKind kind() const { return kind_; }
  int channel() const { return channel_; }
  // Writes the arguments; false (with the reason) when their number or a type does not fit.
  bool Encode(NetworkWriter& w, const std::any* args, size_t count, std::string& error) const {
    return encode_(w, args, count, error);
  }
  // Reads the arguments and calls the method; false, without calling, when the arguments are
  // short, malformed or followed by extra bytes.
  bool Invoke(NetworkBehaviour& self, NetworkReader& r, NetworkConnection* conn) const {
    return invoke_(self, r, conn);
  }

 private:
  NetCallEntry(NetCallKind kind, const char* name, int channel)
      : name_(name), hash_(NetCallHash(name)), kind_(kind), channel_(channel) {}

  template <class... P>
  static bool EncodeArgs(NetworkWriter& w, const std::any* args, size_t count, std::string& error) {
    static_assert((NetEncodable<P> && ...), "a parameter type of a network call cannot be sent");
    if (count != sizeof...(P)) {
      error = "takes " + std::to_string(sizeof...(P)) + " argument(s), " + std::to_string(count) + " given";
      return false;
    }
    size_t i = 0;
    bool ok = true;
    ((ok = ok && EncodeOne<P>(w, args[i], i, error), ++i), ...);
    return ok;
  }
  template <class P>
  static bool EncodeOne(NetworkWriter& w, const std::any& arg, size_t index, std::string& error) {
    auto value = ConvertNetArg<P>(arg);
    if (!value) {
      error = "argument " + std::to_string(index + 1) + " does not fit its parameter";
      return false;
    }
    NetCodec<P>::Write(w, *value);
    return true;
  }
  template <class... P>
  static bool DecodeArgs(NetworkReader& r, std::tuple<P...>& out) {
    std::apply([&](auto&... a) { ((a = NetCodec<std::remove_cvref_t<decltype(a)>>::Read(r)), ...); }, out);
    return !r.failed() && r.AtEnd();
  }

  std::string name_;
  uint32_t hash_;
  NetCallKind kind_;
  int channel_;
  Encoder encode_ = nullptr;
  Invoker invoke_;
};

template <class T, class F>
NetCallEntry NetCommand(const char* name, F T::*fn, int channel = 0) {
  return NetCallEntry::Make(NetCallKind::Command, name, fn, channel);
}
template <class T, class F>
NetCallEntry NetClientRpc(const char* name, F T::*fn, int channel = 0) {
  return NetCallEntry::Make(NetCallKind::ClientRpc, name, fn, channel);
}
template <class T, class F>
NetCallEntry NetTargetRpc(const char* name, F T::*fn, int channel = 0) {
  return NetCallEntry::Make(NetCallKind::TargetRpc, name, fn, channel);
}

class NetCallTable {
 public:
  NetCallTable() = default;
  NetCallTable(const NetCallTable* base, std::initializer_list<NetCallEntry> entries);
  // The entry of this class or the nearest base with that name (or hash).
  const NetCallEntry* Find(std::string_view name) const;
  const NetCallEntry* FindHash(uint32_t hash) const;

 private:
  const NetCallTable* base_ = nullptr;
  std::vector<NetCallEntry> entries_;
};

}  // namespace engine

#define ENGINE_NETWORK_CALLS(Self, Base, ...)                                                    \
 public:                                                                                         \
  static const ::engine::NetCallTable& ClassNetCallTable() {                                     \
    static const ::engine::NetCallTable table(&Base::ClassNetCallTable(), {__VA_ARGS__});        \
    return table;                                                                                \
  }                                                                                              \
  const ::engine::NetCallTable& NetCalls() const override { return ClassNetCallTable(); }
