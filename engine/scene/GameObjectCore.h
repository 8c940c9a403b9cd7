#pragma once
// A scene object: a name, tag and layer, an active flag, a Transform and components. The
// runtime owns every object; create them with GameObject::Create and keep them across frames
// only as Ref<GameObject>.
//
// This header is what most code needs: the class, its own component look-ups, AddComponent and
// the copies. The look-ups that walk a tree or the whole scene (GetComponentInChildren,
// GetComponentsInChildren, GetComponentInParent, FindObjectOfType, FindObjectsOfType) are
// defined in engine/scene/GameObject.h, which includes this one: code that calls them
// includes that header.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class GameObject final : public Object {
 public:
  // Creates an active object at the root of the current scene (or of a template, while one is
  // being authored).
  static GameObject* Create(std::string name = "GameObject");
  // Creates an object under a parent, at local position zero.
  static GameObject* Create(std::string name, Transform* parent);

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform* transform() const { return transform_; }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool CompareTag(std::string_view t) const { return tag == t; }
  // Part of a template rather than of a scene: never updated, never found.
  bool isTemplate() const { return template_; }
  // True once Destroy was called on this object or a parent.
  bool IsDestroying() const { return destroying_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args);

  // Look-ups skip components that are pending destruction.
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // The tree walks (defined in engine/scene/GameObject.h).
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the method on every component of this object that declares it.
  void SendMessage(std::string_view method, std::any arg = {},
                   SendMessageOptions options = SendMessageOptions::RequireReceiver);
  void SendMessage(std::string_view method, SendMessageOptions options) {
    SendMessage(method, std::any{}, options);
  }
  // This object, then its parents up to the root.
  void SendMessageUpwards(std::string_view method, std::any arg = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);
  // This object and all its descendants (active ones).
  void BroadcastMessage(std::string_view method, std::any arg = {},
                        SendMessageOptions options = SendMessageOptions::RequireReceiver);

  // Finding. By name: the first active object in scene order; a name with "/" is a path
  // whose first element is an active object and whose rest may be inactive.
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static GameObject* FindGameObjectWithTag(std::string_view tag) { return FindWithTag(tag); }
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  // The scene walks by type (defined in engine/scene/GameObject.h).
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false);
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
  // Every live scene object in scene order.
  static std::vector<GameObject*> All();

  // Copies an object tree (a template or a live object). The copy is named name + "(Clone)",
  // its handles that pointed inside the original tree point inside the copy, and it is awoken
  // and enabled before this returns.
  static GameObject* Instantiate(const GameObject* original);
  static GameObject* Instantiate(const GameObject* original, Transform* parent);
  static GameObject* Instantiate(const GameObject* original, const Vector3& position,
                                 const Quaternion& rotation, Transform* parent = nullptr);
  // Copies the object of a component and returns the matching component of the copy.
  template <class T>
  static T* Instantiate(const T* original, const Vector3& position, const Quaternion& rotation);
  template <class T>
  static T* Instantiate(const T* original);

  ~GameObject() override;

 private:
  friend class Runtime;
  friend class Transform;
  friend class Component;
  explicit GameObject(std::string n) : name(std::move(n)) {}
  Component* Attach(std::unique_ptr<Component> component, uint8_t steps);
  static GameObject* CloneTree(const GameObject* original, Transform* parent);
  static Component* CorrespondingComponent(const Component* original, const GameObject* copyRoot);
  template <class T>
  static uint8_t StepsOf();

  // Forgets the look-ups; called whenever the components or their pending destruction change.
  void ComponentsChanged();

  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  // Results of GetComponent by type since the components last changed (null results too).
  struct LookupEntry {
    const void* type;
    void* found;
  };
  mutable std::vector<LookupEntry> lookups_;
  uint64_t serial_ = 0;
  size_t index_ = 0;  // place in the runtime's object list
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool template_ = false;
  bool persistent_ = false;
  bool destroying_ = false;
};

// ---- templates --------------------------------------------------------------------------

template <class T>
uint8_t GameObject::StepsOf() {
  uint8_t steps = 0;
  if constexpr (std::is_base_of_v<Behaviour, T>) {
    // A class that overrides a step has its own member type for it.
    if (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) steps |= 1;
    if (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) steps |= 2;
    if (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) steps |= 4;
    if (!std::is_same_v<decltype(&T::OnGUI), void (Behaviour::*)()>) steps |= 8;
    constexpr bool contacts =
        !std::is_same_v<decltype(&T::OnTriggerEnter), void (Behaviour::*)(Collider&)> ||
        !std::is_same_v<decltype(&T::OnTriggerStay), void (Behaviour::*)(Collider&)> ||
        !std::is_same_v<decltype(&T::OnTriggerExit), void (Behaviour::*)(Collider&)> ||
        !std::is_same_v<decltype(&T::OnCollisionEnter), void (Behaviour::*)(const Collision&)> ||
        !std::is_same_v<decltype(&T::OnCollisionStay), void (Behaviour::*)(const Collision&)> ||
        !std::is_same_v<decltype(&T::OnCollisionExit), void (Behaviour::*)(const Collision&)> ||
        !std::is_same_v<decltype(&T::OnTriggerEnter2D), void (Behaviour::*)(Collider2D&)> ||
        !std::is_same_v<decltype(&T::OnTriggerStay2D), void (Behaviour::*)(Collider2D&)> ||
        !std::is_same_v<decltype(&T::OnTriggerExit2D), void (Behaviour::*)(Collider2D&)> ||
        !std::is_same_v<decltype(&T::OnCollisionEnter2D), void (Behaviour::*)(const Collision2D&)> ||
        !std::is_same_v<decltype(&T::OnCollisionStay2D), void (Behaviour::*)(const Collision2D&)> ||
        !std::is_same_v<decltype(&T::OnCollisionExit2D), void (Behaviour::*)(const Collision2D&)> ||
        !std::is_same_v<decltype(&T::OnControllerColliderHit), void (Behaviour::*)(const ControllerColliderHit&)>;
    if (contacts) steps |= 16;
  }
  return steps;
}

namespace detail {
template <class T>
std::unique_ptr<Component> CloneComponent(const Component& c) {
  if constexpr (std::is_copy_constructible_v<T>) {
    return std::make_unique<T>(static_cast<const T&>(c));
  } else {
    return nullptr;
  }
}
}  // namespace detail

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
  static_assert(!std::is_same_v<T, Transform>, "every object already has a Transform");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  component->clone_ = &detail::CloneComponent<T>;
  return static_cast<T*>(Attach(std::move(component), StepsOf<T>()));
}

namespace detail {
// One address per type, the key of the look-up cache (writable, so no linker folds two).
template <class T>
inline char kTypeKey = 0;

// Changes whenever a look-up over the whole scene could answer otherwise: components added or
// removed or marked for destruction, objects made, removed, activated, deactivated or moved
// between parents, behaviours enabled or disabled, a runtime made or gone. The finds over
// every object (engine/scene/GameObject.h) keep their last answer per type until it changes.
inline uint64_t sceneSerial = 1;
inline void SceneChanged() { ++sceneSerial; }
}  // namespace detail

inline void GameObject::ComponentsChanged() {
  lookups_.clear();
  detail::SceneChanged();
}

template <class T>
T* GameObject::GetComponent() const {
  const void* key = &detail::kTypeKey<T>;
  for (const LookupEntry& e : lookups_)
    if (e.type == key) return static_cast<T*>(e.found);
  T* found = nullptr;
  for (auto& c : components_)
    if (!c->destroying_)
      if (auto* t = dynamic_cast<T*>(c.get())) {
        found = t;
        break;
      }
  lookups_.push_back({key, found});
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (!c->destroying_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::Instantiate(const T* original, const Vector3& position, const Quaternion& rotation) {
  if (!original) return nullptr;
  GameObject* copy = Instantiate(original->gameObject(), position, rotation);
  return copy ? dynamic_cast<T*>(CorrespondingComponent(original, copy)) : nullptr;
}

template <class T>
T* GameObject::Instantiate(const T* original) {
  if (!original) return nullptr;
  GameObject* copy = Instantiate(original->gameObject());
  return copy ? dynamic_cast<T*>(CorrespondingComponent(original, copy)) : nullptr;
}

// Component forwards.
template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}

}  // namespace engine
