#pragma once
// What the 3D and 2D worlds share about contact events: pairs keyed by the colliders'
// creation order, the enter/stay/exit diff of two steps, and who receives the calls.
#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObjectCore.h"

namespace engine::detail {

// Two colliders by instance id, the earlier created first; ids never repeat, so the order of
// keys is the order of creation.
struct PairKey {
  uint64_t a = 0, b = 0;
  bool trigger = false;
  friend bool operator<(const PairKey& x, const PairKey& y) {
    return std::tie(x.a, x.b, x.trigger) < std::tie(y.a, y.b, y.trigger);
  }
  friend bool operator==(const PairKey& x, const PairKey& y) {
    return x.a == y.a && x.b == y.b && x.trigger == y.trigger;
  }
};

enum class ContactPhase { Enter, Stay, Exit };

// Walks two key-sorted lists of touching pairs: pairs only in `now` enter, pairs in both stay,
// pairs only in `before` exit. emit(phase, pair) sees them in key order.
template <class Touch, class Emit>
void DiffTouches(const std::vector<Touch>& before, const std::vector<Touch>& now, Emit&& emit) {
  size_t i = 0, j = 0;
  while (i < before.size() || j < now.size()) {
    if (j == now.size() || (i < before.size() && before[i].key < now[j].key)) {
      emit(ContactPhase::Exit, before[i++]);
    } else if (i == before.size() || now[j].key < before[i].key) {
      emit(ContactPhase::Enter, now[j++]);
    } else {
      emit(ContactPhase::Stay, now[j++]);
      ++i;
    }
  }
}

// Sorts by key and merges entries with equal keys (merge(into, from)).
template <class Touch, class Merge>
void SortTouches(std::vector<Touch>& touches, Merge&& merge) {
  std::sort(touches.begin(), touches.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });
  size_t out = 0;
  for (size_t i = 0; i < touches.size(); ++i) {
    if (out > 0 && touches[out - 1].key == touches[i].key) {
      merge(touches[out - 1], touches[i]);
    } else {
      if (out != i) touches[out] = std::move(touches[i]);
      ++out;
    }
  }
  touches.resize(out);
}

// Whether the object has a behaviour whose class overrides a contact or controller-hit call.
bool HasReceivers(const GameObject* go);
// Remembers whether an object has receivers, looking again only when the scene's components
// (or the object asked about) change.
struct ReceiverCache {
  const GameObject* object = nullptr;
  uint64_t sceneSerial = 0;
  bool receives = false;
  bool Check(const GameObject* go) {
    if (!go) return false;
    if (go != object || sceneSerial != detail::sceneSerial) {
      object = go;
      sceneSerial = detail::sceneSerial;
      receives = HasReceivers(go);
    }
    return receives;
  }
};

// Those behaviours of the collider's object, then of its body's object when that is another;
// held as handles so a call may destroy any of them.
void CollectReceivers(GameObject* self, GameObject* bodyObject, std::vector<Ref<Behaviour>>& out);

// Calls f(behaviour) on each receiver that is still alive and on an active object.
template <class F>
void CallReceivers(const std::vector<Ref<Behaviour>>& receivers, F&& f) {
  for (const auto& ref : receivers) {
    Behaviour* b = ref.get();
    if (!b || b->IsDestroying() || !b->gameObject() || !b->gameObject()->activeInHierarchy()) continue;
    f(*b);
  }
}

}  // namespace engine::detail
