#pragma once
// Components live on a GameObject, which owns them. Behaviours are components that can be
// enabled and that the frame loop calls; every step below is an empty virtual to override.
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Messages.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace engine {

class GameObject;
class Behaviour;
class Transform;
class Collider;
class Collider2D;
struct Collision;
struct Collision2D;
struct ControllerColliderHit;
namespace detail {
struct Scheduled;
class Schedule;
}  // namespace detail

class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const { return ownTransform_; }
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  // The look-ups of the object (defined in engine/scene/GameObjectCore.h; the walks of its
  // tree in engine/scene/GameObject.h).
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  void SendMessage(std::string_view method, std::any arg = {},
                   SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
  void SendMessage(std::string_view method, SendMessageOptions options) const {
    SendMessage(method, std::any{}, options);
  }

  // True once Destroy was called on this component or its object.
  bool IsDestroying() const { return destroying_; }

  static const MethodTable& ClassMethodTable();
  virtual const MethodTable& MessageTable() const { return ClassMethodTable(); }

  // The component as a behaviour, or null: cheaper than a cast on the physics' hot paths.
  virtual Behaviour* AsBehaviour() { return nullptr; }

  // Lifecycle: Awake when the object is first active in the hierarchy; OnDestroy at the end
  // of the frame in which it was destroyed (only for components that were awoken).
  virtual void Awake() {}
  virtual void OnDestroy() {}

 protected:
  Component() = default;
  Component(const Component&);

 private:
  friend class GameObject;
  friend class Runtime;
  GameObject* gameObject_ = nullptr;
  Transform* ownTransform_ = nullptr;  // its object's, kept from when it was attached
  using CloneFn = std::unique_ptr<Component> (*)(const Component&);
  CloneFn clone_ = nullptr;
  uint64_t serial_ = 0;  // creation order
  bool awoken_ = false;
  bool destroying_ = false;
};

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const { return activeAndEnabled_; }
  Behaviour* AsBehaviour() override { return this; }
  // Whether its class overrides a contact or controller-hit call (set when it is added).
  bool TakesContactCalls() const { return steps_ & kContacts; }

  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnGUI() {}
  virtual void OnApplicationQuit() {}

  // Contacts, raised by the physics after each step.
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnControllerColliderHit(const ControllerColliderHit&) {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerStay2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionStay2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}

  // Delayed and repeating calls of this behaviour's methods by name, in scaled game time.
  // A repeating call runs at most once per frame; its next due time is the last one plus the
  // period.
  void Invoke(std::string_view method, float delay);
  void InvokeRepeating(std::string_view method, float delay, float period);
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view method) const;

  // Timed routines owned by this behaviour.
  Coroutine StartCoroutine(Routine routine);
  Coroutine StartCoroutine(std::string_view method, std::any arg = {});
  void StopCoroutine(const Coroutine& routine);
  void StopCoroutine(std::string_view method);
  void StopAllCoroutines();

 protected:
  Behaviour() = default;
  Behaviour(const Behaviour& other);

 private:
  friend class GameObject;
  friend class Runtime;
  friend class detail::Schedule;
  // Which frame steps this behaviour's class overrides; set when it is added.
  enum Step : uint8_t { kUpdate = 1, kFixed = 2, kLate = 4, kGui = 8, kContacts = 16 };
  uint8_t steps_ = 0;
  bool enabled_ = true;
  bool activeAndEnabled_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  int slots_[4] = {-1, -1, -1, -1};  // places in the runtime's step lists
  int routines_ = 0;  // routines running
  int invokes_ = 0;
  detail::Scheduled* firstScheduled_ = nullptr;  // its waiting calls and routines
  detail::Scheduled* lastScheduled_ = nullptr;
};

}  // namespace engine
