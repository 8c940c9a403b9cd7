#pragma once
// Methods callable by name. Each behaviour class lists its callable methods in a table, which
// inherits its base class's table:
//
//   class LoadMain : public engine::Behaviour {
//     ENGINE_MESSAGES(LoadMain, engine::Behaviour, {"Load", &LoadMain::Load})
//     ...
//   };
//
// A method takes no argument or one argument of any type. A call whose argument does not fit
// the method is logged and not made; a method without parameters ignores any argument. A method
// returning a Routine is started as a timed routine when it is called by name.
#include <any>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Routine.h"

namespace engine {

class Component;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

// Converts a message argument to the parameter type, allowing the numeric and text conversions
// that callers naturally rely on (int to float, const char* to std::string).
template <class A>
std::optional<A> ConvertMessageArg(const std::any& arg) {
  if (auto* p = std::any_cast<A>(&arg)) return *p;
  if constexpr (std::is_arithmetic_v<A>) {
    if (auto* p = std::any_cast<int>(&arg)) return static_cast<A>(*p);
    if (auto* p = std::any_cast<float>(&arg)) return static_cast<A>(*p);
    if (auto* p = std::any_cast<double>(&arg)) return static_cast<A>(*p);
    if (auto* p = std::any_cast<long>(&arg)) return static_cast<A>(*p);
    if (auto* p = std::any_cast<long long>(&arg)) return static_cast<A>(*p);
    if (auto* p = std::any_cast<unsigned>(&arg)) return static_cast<A>(*p);
  }
  if constexpr (std::is_same_v<A, std::string>) {
    if (auto* p = std::any_cast<const char*>(&arg)) return std::string(*p);
    if (auto* p = std::any_cast<std::string_view>(&arg)) return std::string(*p);
  }
  return std::nullopt;
}

// Result of calling one table entry.
struct MessageCall {
  bool made = false;               // false: the argument did not fit
  std::optional<Routine> routine;  // set when the method returned a routine
};

class MethodEntry {
 public:
  using Invoker = std::function<MessageCall(Component&, const std::any*)>;

  template <class T>
  MethodEntry(const char* name, void (T::*fn)()) : name_(name) {
    invoke_ = [fn](Component& c, const std::any*) {
      (Self<T>(c).*fn)();
      return MessageCall{true, std::nullopt};
    };
  }
  template <class T, class A>
  MethodEntry(const char* name, void (T::*fn)(A)) : name_(name), takesArg_(true) {
    invoke_ = [fn](Component& c, const std::any* arg) {
      using P = std::remove_cvref_t<A>;
      if (!arg || !arg->has_value()) return MessageCall{};
      auto value = ConvertMessageArg<P>(*arg);
      if (!value) return MessageCall{};
      (Self<T>(c).*fn)(*value);
      return MessageCall{true, std::nullopt};
    };
  }
  template <class T>
  MethodEntry(const char* name, Routine (T::*fn)()) : name_(name) {
    invoke_ = [fn](Component& c, const std::any*) {
      return MessageCall{true, (Self<T>(c).*fn)()};
    };
  }
  template <class T, class A>
  MethodEntry(const char* name, Routine (T::*fn)(A)) : name_(name), takesArg_(true) {
    invoke_ = [fn](Component& c, const std::any* arg) {
      using P = std::remove_cvref_t<A>;
      if (!arg || !arg->has_value()) return MessageCall{};
      auto value = ConvertMessageArg<P>(*arg);
      if (!value) return MessageCall{};
      return MessageCall{true, (Self<T>(c).*fn)(*value)};
    };
  }

  const std::string& name() const { return name_; }
  bool takesArg() const { return takesArg_; }
  MessageCall Call(Component& self, const std::any* arg) const { return invoke_(self, arg); }

 private:
  // The entry is found through the component's own class table, so the component is a T.
  template <class T>
  static T& Self(Component& c) {
    return static_cast<T&>(c);
  }
  std::string name_;
  bool takesArg_ = false;
  Invoker invoke_;
};

// A method name as a number, the same for the same text for the life of the process.
uint32_t MessageNameId(std::string_view name);

class MethodTable {
 public:
  MethodTable() = default;
  MethodTable(const MethodTable* base, std::initializer_list<MethodEntry> entries)
      : base_(base), entries_(entries) {}
  // The entry of this class or the nearest base that declares the name.
  const MethodEntry* Find(std::string_view name) const {
    for (auto& e : entries_)
      if (e.name() == name) return &e;
    return base_ ? base_->Find(name) : nullptr;
  }
  // The same by name id; each name is looked up once per class and remembered.
  const MethodEntry* Find(uint32_t nameId) const {
    if (nameId < resolved_.size() && resolved_[nameId].known) return resolved_[nameId].entry;
    return Resolve(nameId);
  }

 private:
  struct Resolved {
    const MethodEntry* entry = nullptr;
    bool known = false;
  };
  const MethodEntry* Resolve(uint32_t nameId) const;
  const MethodTable* base_ = nullptr;
  std::vector<MethodEntry> entries_;
  mutable std::vector<Resolved> resolved_;  // by name id
};

}  // namespace engine

#define ENGINE_MESSAGES(Self, Base, ...)                                              \
 public:                                                                             \
  static const ::engine::MethodTable& ClassMethodTable() {                           \
    static const ::engine::MethodTable table(&Base::ClassMethodTable(), {__VA_ARGS__}); \
    return table;                                                                    \
  }                                                                                  \
  const ::engine::MethodTable& MessageTable() const override { return ClassMethodTable(); }
