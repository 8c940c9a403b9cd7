#pragma once
// Sending a canvas event to an object's behaviours, and finding the object up the parents that
// takes it. Only active, enabled behaviours take events. Handlers may destroy objects with
// Destroy (which waits for the end of the frame), not with DestroyImmediate.
#include <vector>

#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Object.h"

namespace engine {

class ExecuteEvents {
 public:
  // The behaviours of the object that implement I.
  template <class I>
  static std::vector<Ref<Behaviour>> Handlers(GameObject* go) {
    std::vector<Ref<Behaviour>> out;
    if (!go || !go->activeInHierarchy()) return out;
    for (auto& c : go->components())
      if (auto* b = dynamic_cast<Behaviour*>(c.get()))
        if (!b->IsDestroying() && b->isActiveAndEnabled() && dynamic_cast<I*>(b)) out.emplace_back(b);
    return out;
  }

  template <class I>
  static bool CanHandleEvent(GameObject* go) {
    return !Handlers<I>(go).empty();
  }

  // Calls fn on every handler of the object; false when it has none.
  template <class I, class Data>
  static bool Execute(GameObject* go, Data& data, void (I::*fn)(Data&)) {
    auto handlers = Handlers<I>(go);
    for (auto& ref : handlers)
      if (Behaviour* b = ref.get(); b && b->isActiveAndEnabled()) (dynamic_cast<I*>(b)->*fn)(data);
    return !handlers.empty();
  }

  // The first object from root up the parents that has a handler.
  template <class I>
  static GameObject* GetEventHandler(GameObject* root) {
    for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent())
      if (CanHandleEvent<I>(t->gameObject())) return t->gameObject();
    return nullptr;
  }

  // Sends to the first object from root up the parents that has a handler; returns it.
  template <class I, class Data>
  static GameObject* ExecuteHierarchy(GameObject* root, Data& data, void (I::*fn)(Data&)) {
    GameObject* target = GetEventHandler<I>(root);
    if (target) Execute<I>(target, data, fn);
    return target;
  }
};

}  // namespace engine
