/*
 * Searches for components by type, either through an object's ancestors and descendants or across
 * the scene's objects. The tree walks run on each call and build on GetComponent and
 * GetComponents, so components pending destruction are skipped. The scene-wide finds store their
 * last answer per type and includeInactive value, and reuse it while detail::sceneSerial stands
 * still. Anything that could alter such an answer must therefore call detail::SceneChanged.
 */
#pragma once
// The look-ups that walk an object's tree or the whole scene, by component type. The class
// itself is in engine/scene/GameObjectCore.h; this header includes it, so that it serves code
// that needs all of the scene object.
#include <vector>

#include "engine/scene/GameObjectCore.h"

namespace engine {

namespace detail {
template <class T>
struct FindCache {
  // Zero differs from sceneSerial, which starts at 1 and counts up, so the first find does a real
  // search.
  uint64_t serial = 0;
  std::vector<T*> all;
  T* first = nullptr;
};
template <class T>
inline FindCache<T> findCache[2];   // by includeInactive: every match
template <class T>
inline FindCache<T> findFirstCache[2];  // by includeInactive: the first match
}  // namespace detail

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  // Depth first: a match deep under the first child wins over one on the second child itself.
  for (Transform* child : transform_->children())
    if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (Transform* child : transform_->children()) {
    auto more = child->gameObject()->GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  // Starts at this object and does not test whether it or its parents are active.
  for (const Transform* t = transform_; t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<T>()) return c;
  return nullptr;
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
  auto& cache = detail::findFirstCache<T>[includeInactive ? 1 : 0];
  if (cache.serial == detail::sceneSerial) return cache.first;
  cache.serial = detail::sceneSerial;
  // Cleared first, so that a search without a match is remembered as null and not repeated.
  cache.first = nullptr;
  for (GameObject* go : All()) {
    if (!includeInactive && !go->activeInHierarchy_) continue;
    if (auto* t = go->GetComponent<T>()) {
      if constexpr (std::is_base_of_v<Behaviour, T>) {
        if (!includeInactive && !t->enabled()) continue;
      }
      return cache.first = t;
    }
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
  auto& cache = detail::findCache<T>[includeInactive ? 1 : 0];
  if (cache.serial == detail::sceneSerial) return cache.all;
  std::vector<T*> out;
  for (GameObject* go : All()) {
    if (!includeInactive && !go->activeInHierarchy_) continue;
    for (T* t : go->GetComponents<T>()) {
      // Decided by T at compile time: with T = Component, disabled behaviours are returned too.
      if constexpr (std::is_base_of_v<Behaviour, T>) {
        if (!includeInactive && !t->enabled()) continue;
      }
      out.push_back(t);
    }
  }
  cache.serial = detail::sceneSerial;
  // The cache keeps its own copy, so callers may change the vector they get.
  cache.all = out;
  return out;
}

// Component forwards.
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
