/*
 * Turns method names into small numbers and finds a class's callable method by that number.
 * MessageNameId hands out ids from 0 upwards, and MethodTable uses them as indices into its
 * remembered results.
 */
#include "engine/scene/Messages.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace engine {
namespace {

// With is_transparent and std::equal_to<>, find takes a string_view without building a
// std::string.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

std::unordered_map<std::string, uint32_t, NameHash, std::equal_to<>>& Names() {
  static std::unordered_map<std::string, uint32_t, NameHash, std::equal_to<>> names;
  return names;
}

}  // namespace

uint32_t MessageNameId(std::string_view name) {
  // Callers mostly pass the same literals again: the last few texts are tried before the table.
  struct Recent {
    const char* data = nullptr;
    size_t size = 0;
    const std::string* text = nullptr;
    uint32_t id = 0;
  };
  static Recent recent[16];
  Recent& slot = recent[(reinterpret_cast<uintptr_t>(name.data()) >> 3) & 15];
  // Address and size are not enough, since a reused buffer can hold other text.
  if (slot.data == name.data() && slot.size == name.size() && *slot.text == name) return slot.id;
  auto& names = Names();
  auto it = names.find(name);
  if (it == names.end()) it = names.emplace(std::string(name), static_cast<uint32_t>(names.size())).first;
  // Keeping the key's address is sound because unordered_map does not move its elements on a
  // rehash.
  slot = {name.data(), name.size(), &it->first, it->second};
  return it->second;
}

const MethodEntry* MethodTable::Resolve(uint32_t nameId) const {
  if (nameId >= resolved_.size()) resolved_.resize(nameId + 1);
  const MethodEntry* entry = nullptr;
  for (const MethodTable* t = this; t && !entry; t = t->base_)
    for (auto& e : t->entries_)
      if (MessageNameId(e.name()) == nameId) {
        entry = &e;
        break;
      }
  // A miss is stored too, as null with known set, so the base chain is not walked again.
  resolved_[nameId] = {entry, true};
  return entry;
}

}  // namespace engine
