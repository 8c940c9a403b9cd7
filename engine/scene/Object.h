#pragma once
// Base of everything the scene owns (objects and components), and the handles that code keeps
// across frames. A handle reads empty once its target has been destroyed.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_set>

namespace engine {

class Object;

// Shared by an object and every handle to it; cleared when the object dies.
struct LifeToken {
  Object* object = nullptr;
};

class Object {
 public:
  virtual ~Object();
  Object& operator=(const Object&) = delete;

  // Unique for the life of the process, never reused.
  uint64_t GetInstanceID() const { return id_; }
  const std::shared_ptr<LifeToken>& Token() const { return token_; }

  // Destroys at the end of the frame (or after `delay` seconds of game time). Destroying an
  // object twice, or a null one, is harmless.
  static void Destroy(Object* object, float delay = 0);
  // Destroys now: disable and destroy steps run inside this call.
  static void DestroyImmediate(Object* object);
  // Keeps a root object (and its children) alive across scene loads.
  static void DontDestroyOnLoad(Object* object);

 protected:
  Object();
  // A copy is a new object: new id, new token, nothing of the original's identity.
  Object(const Object&);

 private:
  friend class Runtime;
  void Kill();  // clears the token so every handle reads empty
  uint64_t id_;
  std::shared_ptr<LifeToken> token_;
};

class RefBase;

// While a template copy is being made, every handle that is copied, moved or assigned is
// recorded, however a component's copy takes it over, so that the ones pointing inside the
// copied tree can be turned to the copies afterwards.
class RefRemap {
 public:
  static RefRemap* Active();
  RefRemap();
  ~RefRemap();
  RefRemap(const RefRemap&) = delete;
  RefRemap& operator=(const RefRemap&) = delete;
  void Record(RefBase* ref) { refs_.insert(ref); }
  void Forget(RefBase* ref) { refs_.erase(ref); }
  // Stops recording and points recorded handles at `map(old target)` where it has one.
  template <class F>
  void Apply(F&& map);

 private:
  std::unordered_set<RefBase*> refs_;
  RefRemap* previous_;
};

class RefBase {
 public:
  explicit operator bool() const { return token_ && token_->object; }
  Object* object() const { return token_ ? token_->object : nullptr; }
  void Reset() { token_.reset(); }

 protected:
  RefBase() = default;
  explicit RefBase(const Object* o) {
    if (o) token_ = o->Token();
  }
  RefBase(const RefBase& other) : token_(other.token_) {
    if (auto* r = RefRemap::Active()) r->Record(this);
  }
  RefBase(RefBase&& other) noexcept : token_(std::move(other.token_)) {
    if (auto* r = RefRemap::Active()) r->Record(this);
  }
  RefBase& operator=(const RefBase& other) {
    token_ = other.token_;
    if (auto* r = RefRemap::Active()) r->Record(this);
    return *this;
  }
  RefBase& operator=(RefBase&& other) noexcept {
    token_ = std::move(other.token_);
    if (auto* r = RefRemap::Active()) r->Record(this);
    return *this;
  }
  ~RefBase() {
    if (auto* r = RefRemap::Active()) r->Forget(this);
  }

 private:
  friend class RefRemap;
  std::shared_ptr<LifeToken> token_;
};

// A handle to an object or component of type T. Converts from T* and to base handles.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : RefBase(target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : RefBase(other.get()) {
    if (auto* r = RefRemap::Active()) r->Record(this);
  }

  T* get() const { return static_cast<T*>(object()); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  operator T*() const { return get(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
};

// Down-cast of a handle; empty when the target is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
  return Ref<U>(dynamic_cast<U*>(ref.get()));
}

template <class F>
void RefRemap::Apply(F&& map) {
  auto refs = std::move(refs_);
  refs_.clear();
  for (RefBase* ref : refs) {
    if (!ref->token_ || !ref->token_->object) continue;
    if (Object* to = map(ref->token_->object)) ref->token_ = to->Token();
  }
}

}  // namespace engine
