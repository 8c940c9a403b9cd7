/*
 * Keeps the bindings that name a method of a target object and sends them in the order they were
 * added.
 */
#include "engine/ui/UIEvent.h"

#include "engine/core/Log.h"

namespace engine {

void PersistentCalls::Add(Ref<GameObject> target, std::string method, std::any argument, bool dynamic) {
  // A binding to no object is logged but still stored, so it counts and keeps its index; Invoke
  // skips it.
  if (!target) Debug::LogWarning("UIEvent: binding \"" + method + "\" to no object");
  calls_.push_back({std::move(target), std::move(method), std::move(argument), dynamic});
}

std::string PersistentCalls::MethodName(int index) const {
  if (index < 0 || index >= count()) return {};
  return calls_[index].method;
}

GameObject* PersistentCalls::Target(int index) const {
  if (index < 0 || index >= count()) return nullptr;
  return calls_[index].target.get();
}

void PersistentCalls::Invoke(const std::any* value) const {
  auto calls = calls_;  // a call may rebind the event
  for (const Call& call : calls) {
    GameObject* target = call.target.get();
    if (!target) {
      Debug::LogWarning("UIEvent: the target of \"" + call.method + "\" is gone");
      continue;
    }
    // An event without a value passes null here, so even a dynamic binding then sends its stored
    // argument.
    if (call.dynamic && value)
      target->SendMessage(call.method, *value);
    else
      target->SendMessage(call.method, call.argument);
  }
}

}  // namespace engine
