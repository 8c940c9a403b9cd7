#pragma once
// A synchronised member variable of a networked behaviour, declared with its owner:
//
//   class Player : public engine::NetworkBehaviour {
//     engine::SyncVar<int> health{this, 100, &Player::OnHealthChanged};
//     engine::SyncVar<std::string> userName{this, ""};
//     void OnHealthChanged(int value);
//   };
//
// Set on the server, a variable stores the value and marks its dirty bit when the value
// differs; on a host (server with its own client) the setter first runs the hook with the new
// value, guarded against re-entry (a hook that assigns the variable itself does not recurse).
// Clients run hooks for deltas, never for the initial state.
#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/net/NetCodec.h"
#include "engine/net/NetworkBehaviour.h"

namespace engine {

class SyncVarBase {
 public:
  virtual ~SyncVarBase() = default;
  virtual void Write(NetworkWriter& w) const = 0;
  // Reads a value and throws it away (checks a message before anything is applied).
  virtual void Skip(NetworkReader& r) const = 0;
  virtual void Read(NetworkReader& r, bool runHook) = 0;
  int index() const { return index_; }

 protected:
  SyncVarBase(NetworkBehaviour* owner) : offset_(reinterpret_cast<const char*>(this) - reinterpret_cast<const char*>(owner)) {
    index_ = owner->RegisterSyncVar(offset_);
  }
  // The copy sits at the same place in its own behaviour, which already holds the registration.
  SyncVarBase(const SyncVarBase& other) : offset_(other.offset_), index_(other.index_) {}
  SyncVarBase& operator=(const SyncVarBase&) { return *this; }

  NetworkBehaviour* owner() const {
    return reinterpret_cast<NetworkBehaviour*>(const_cast<char*>(reinterpret_cast<const char*>(this)) - offset_);
  }

 private:
  ptrdiff_t offset_;
  int index_;
};

template <class T>
class SyncVar final : public SyncVarBase {
  static_assert(NetEncodable<T>, "this type cannot be synchronised");

 public:
  using Hook = std::function<void(NetworkBehaviour&, const T&)>;

  template <class B>
  SyncVar(B* owner, T initial) : SyncVarBase(owner), value_(std::move(initial)) {}
  template <class B, class H>
  SyncVar(B* owner, T initial, void (H::*hook)(T)) : SyncVarBase(owner), value_(std::move(initial)) {
    static_assert(std::is_base_of_v<H, B>, "the hook must be a method of the owner");
    hook_ = [hook](NetworkBehaviour& nb, const T& v) { (static_cast<H&>(static_cast<B&>(nb)).*hook)(v); };
  }
  template <class B, class H>
  SyncVar(B* owner, T initial, void (H::*hook)(const T&)) : SyncVarBase(owner), value_(std::move(initial)) {
    static_assert(std::is_base_of_v<H, B>, "the hook must be a method of the owner");
    hook_ = [hook](NetworkBehaviour& nb, const T& v) { (static_cast<H&>(static_cast<B&>(nb)).*hook)(v); };
  }
  SyncVar(const SyncVar& other) : SyncVarBase(other), value_(other.value_), hook_(other.hook_) {}

  SyncVar& operator=(const T& value) {
    Set(value);
    return *this;
  }
  SyncVar& operator=(const SyncVar& other) {
    Set(other.value_);
    return *this;
  }

  const T& get() const { return value_; }
  operator const T&() const { return value_; }
  const T* operator->() const { return &value_; }

  void Set(const T& value) {
    NetworkBehaviour* nb = owner();
    if (hook_ && !inHook_ && nb->SetterRunsHooks()) {
      inHook_ = true;
      T copy = value;  // the hook may change what `value` refers to
      hook_(*nb, copy);
      inHook_ = false;
      Store(copy, nb);
      return;
    }
    Store(value, nb);
  }

  void Write(NetworkWriter& w) const override { NetCodec<T>::Write(w, value_); }
  void Skip(NetworkReader& r) const override { (void)NetCodec<T>::Read(r); }
  void Read(NetworkReader& r, bool runHook) override {
    T v = NetCodec<T>::Read(r);
    if (r.failed()) return;
    if (runHook && hook_) hook_(*owner(), v);
    value_ = std::move(v);
  }

 private:
  void Store(const T& value, NetworkBehaviour* nb) {
    if (value_ == value) return;
    value_ = value;
    if (index() < 32) nb->SetDirtyBit(1u << index());
  }

  T value_;
  Hook hook_;
  bool inHook_ = false;
};

}  // namespace engine
