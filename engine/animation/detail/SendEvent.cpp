/*
 * Finds an event's receivers by looking its function name up in each component's message table,
 * then calls them one at a time. The list of receivers is fixed before the first call, because a
 * called method may add or destroy components. The event's values are tried in order until one
 * fits.
 */
#include "engine/animation/detail/SendEvent.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Runtime.h"

namespace engine::detail {

void SendAnimationEvent(GameObject& go, const AnimationEvent& e) {
  std::vector<Ref<Component>> receivers;
  for (auto& c : go.components())
    if (!c->IsDestroying() && c->MessageTable().Find(e.functionName)) receivers.emplace_back(c.get());
  if (receivers.empty()) {
    Debug::LogWarning("animation event " + e.functionName + " on " + go.name + " has no receiver");
    return;
  }
  std::vector<std::any> candidates;
  // An object parameter, when set, is the only candidate; the numbers and the text are then
  // ignored.
  if (e.objectParameter.has_value()) {
    candidates.push_back(e.objectParameter);
  } else {
    // Numbers convert to each other, so the one that was set goes first.
    if (e.floatParameter != 0) {
      // With float 2.5 and int 3, a method taking a number gets 2.5; with float 0 and int 3 it
      // gets 3.
      candidates = {e.floatParameter, e.intParameter};
    } else {
      candidates = {e.intParameter, e.floatParameter};
    }
    candidates.push_back(e.stringParameter);
  }
  Ref<GameObject> alive(&go);
  for (auto& ref : receivers) {
    // Checked before each call, since an earlier receiver may have destroyed the object.
    if (!alive) return;
    Component* c = ref.get();
    if (!c) continue;
    const MethodEntry* m = c->MessageTable().Find(e.functionName);
    // A call whose argument does not fit is not made, so the candidates can be tried in turn.
    bool made = false;
    auto handle = [&](MessageCall& call) {
      made = call.made;
      if (made && call.routine)
        if (auto* b = dynamic_cast<Behaviour*>(c)) Runtime::Current().StartRoutine(*b, std::move(*call.routine), e.functionName);
    };
    if (!m->takesArg()) {
      MessageCall call = m->Call(*c, nullptr);
      handle(call);
    } else {
      for (const std::any& arg : candidates) {
        MessageCall call = m->Call(*c, &arg);
        handle(call);
        if (made) break;
      }
    }
    if (!made) Debug::LogError("animation event " + e.functionName + " on " + go.name + ": no parameter fits the method");
  }
}

}  // namespace engine::detail
