/*
 * Gives components their object's name, tag and messages, and turns Behaviour's timers and
 * coroutines into calls on the current Runtime, which keeps the schedule. A component with no
 * object is tolerated: name and tag read as empty and messages are dropped. Coroutines started by
 * name are looked up in the message table here, while Invoke hands its method name straight to the
 * runtime.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"

#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Runtime.h"

namespace engine {

// Copies carry the settings of the original, never its place in a scene.
Component::Component(const Component& other) : Object(other), clone_(other.clone_) {}

Component::~Component() = default;

const std::string& Component::name() const {
  // Static so that the returned reference outlives the call.
  static const std::string none;
  return gameObject_ ? gameObject_->name : none;
}

const std::string& Component::tag() const {
  static const std::string none;
  return gameObject_ ? gameObject_->tag : none;
}

bool Component::CompareTag(std::string_view t) const { return gameObject_ && gameObject_->tag == t; }

void Component::SendMessage(std::string_view method, std::any arg, SendMessageOptions options) const {
  if (gameObject_) gameObject_->SendMessage(method, std::move(arg), options);
}

const MethodTable& Component::ClassMethodTable() {
  static const MethodTable table;
  return table;
}

Behaviour::Behaviour(const Behaviour& other) : Component(other), steps_(other.steps_), enabled_(other.enabled_) {}

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The new flag is already stored when the runtime is told. Without an object only the flag
  // changes.
  if (gameObject()) Runtime::Current().OnEnabledChanged(*this);
}

void Behaviour::Invoke(std::string_view method, float delay) {
  Runtime::Current().Invoke(*this, method, delay, -1);
}

void Behaviour::InvokeRepeating(std::string_view method, float delay, float period) {
  // Raised to 0 so that a negative period is not taken for the -1 with which Invoke asks for a
  // single call.
  Runtime::Current().Invoke(*this, method, delay, period < 0 ? 0 : period);
}

// The last argument chooses between everything this behaviour has pending (true) and only the
// given method (false); IsInvoking and the StopRoutines calls use the same flag.
void Behaviour::CancelInvoke() { Runtime::Current().CancelInvoke(*this, {}, true); }
void Behaviour::CancelInvoke(std::string_view method) { Runtime::Current().CancelInvoke(*this, method, false); }
bool Behaviour::IsInvoking() const { return Runtime::Current().IsInvoking(*this, {}, true); }
bool Behaviour::IsInvoking(std::string_view method) const {
  return Runtime::Current().IsInvoking(*this, method, false);
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
  return Runtime::Current().StartRoutine(*this, std::move(routine));
}

Coroutine Behaviour::StartCoroutine(std::string_view method, std::any arg) {
  const MethodEntry* entry = MessageTable().Find(method);
  if (!entry) {
    Debug::LogError("StartCoroutine: " + std::string(method) + " is not a routine of " + name());
    return {};
  }
  MessageCall call = entry->Call(*this, arg.has_value() ? &arg : nullptr);
  // The call must both have been made and have produced a routine, so a method that returns none
  // is refused with an error and an empty handle.
  if (!call.made || !call.routine) {
    Debug::LogError("StartCoroutine: " + std::string(method) + " could not be started on " + name());
    return {};
  }
  // The method name goes along so that StopCoroutine(method) can match this routine later; the
  // overload taking a Routine passes no name.
  return Runtime::Current().StartRoutine(*this, std::move(*call.routine), method);
}

void Behaviour::StopCoroutine(const Coroutine& routine) {
  if (routine) Runtime::Current().StopRoutine(*this, routine.id());
}

void Behaviour::StopCoroutine(std::string_view method) { Runtime::Current().StopRoutines(*this, method, false); }
void Behaviour::StopAllCoroutines() { Runtime::Current().StopRoutines(*this, {}, true); }

}  // namespace engine
