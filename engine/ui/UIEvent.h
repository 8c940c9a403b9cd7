#pragma once
// The callback lists of canvas controls (a button's onClick, a toggle's onValueChanged).
//
// Two kinds of calls: listeners added in code (std::function), and persistent bindings that
// name a method of a target object, called with GameObject::SendMessage and one constant
// argument (an int or a text) or none. Persistent bindings run first, then listeners, each in
// the order they were added. A copy of an event (a control copied from a template) carries the
// persistent bindings, whose targets are remapped with the copy, but not the listeners, which
// capture whatever the code that added them captured.
#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Object.h"

namespace engine {

class PersistentCalls {
 public:
  struct Call {
    Ref<GameObject> target;
    std::string method;
    std::any argument;     // empty: the call passes none (or the event's value, when dynamic)
    bool dynamic = false;  // passes the event's value instead of the constant
  };

  void Add(Ref<GameObject> target, std::string method, std::any argument, bool dynamic);
  void RemoveAll() { calls_.clear(); }
  int count() const { return static_cast<int>(calls_.size()); }
  // The method name of call `index`; empty for an index out of range.
  std::string MethodName(int index) const;
  GameObject* Target(int index) const;
  // Sends every call; a call whose target is gone is logged and skipped.
  void Invoke(const std::any* value) const;

 private:
  std::vector<Call> calls_;
};

template <class... Args>
class UIEventBase {
 public:
  using Listener = std::function<void(Args...)>;

  UIEventBase() = default;
  UIEventBase(const UIEventBase& other) : persistent_(other.persistent_) {}
  UIEventBase& operator=(const UIEventBase& other) {
    persistent_ = other.persistent_;
    listeners_.clear();
    return *this;
  }

  // Returns an id for RemoveListener.
  int AddListener(Listener listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  // Removes the listeners added in code; persistent bindings stay.
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  // Binds `target->SendMessage(method, argument)`; an empty argument sends none.
  void AddPersistent(Ref<GameObject> target, std::string method, std::any argument = {}) {
    persistent_.Add(std::move(target), std::move(method), std::move(argument), false);
  }
  void RemoveAllPersistent() { persistent_.RemoveAll(); }
  int GetPersistentEventCount() const { return persistent_.count(); }
  std::string GetPersistentMethodName(int index) const { return persistent_.MethodName(index); }
  GameObject* GetPersistentTarget(int index) const { return persistent_.Target(index); }

 protected:
  struct Entry {
    int id;
    Listener fn;
  };
  // A listener may add or remove listeners while the event runs: iterate over a copy.
  void InvokeListeners(Args... args) const {
    auto copy = listeners_;
    for (auto& e : copy) e.fn(args...);
  }

  PersistentCalls persistent_;
  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

class UIEvent : public UIEventBase<> {
 public:
  void Invoke() const {
    persistent_.Invoke(nullptr);
    InvokeListeners();
  }
};

// An event with a value (a toggle's state, a field's text).
template <class T>
class UIEventT : public UIEventBase<T> {
 public:
  // Binds `target->SendMessage(method, value)`, passing the event's value.
  void AddPersistentDynamic(Ref<GameObject> target, std::string method) {
    this->persistent_.Add(std::move(target), std::move(method), {}, true);
  }
  void Invoke(T value) const {
    std::any boxed = value;
    this->persistent_.Invoke(&boxed);
    this->InvokeListeners(value);
  }
};

}  // namespace engine
