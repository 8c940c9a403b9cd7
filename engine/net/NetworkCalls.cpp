/*
 * Gives each call name a 32-bit hash and finds entries by name or hash, searching a class's own
 * entries before its base tables, so a derived entry hides a base entry of the same name.
 */
#include "engine/net/NetworkCalls.h"

#include "engine/core/Log.h"

namespace engine {

const char* ToString(NetCallKind kind) {
  switch (kind) {
    case NetCallKind::Command: return "command";
    case NetCallKind::ClientRpc: return "client call";
    case NetCallKind::TargetRpc: return "targeted call";
  }
  return "call";
}

uint32_t NetCallHash(std::string_view name) {
  uint32_t h = 2166136261u;
  for (char c : name) {
    // The cast keeps bytes above 127 from being sign-extended into the upper bits where char is
    // signed.
    h ^= static_cast<uint8_t>(c);
    h *= 16777619u;
  }
  return h;
}

NetCallTable::NetCallTable(const NetCallTable* base, std::initializer_list<NetCallEntry> entries)
    : base_(base), entries_(entries) {
  // Compares entries of this table only, so hiding a base entry is not reported.
  for (size_t i = 0; i < entries_.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (entries_[i].hash() == entries_[j].hash())
        Debug::LogError("Network: calls " + entries_[j].name() + " and " + entries_[i].name() +
                        " share a name or hash; the second is never received");
}

const NetCallEntry* NetCallTable::Find(std::string_view name) const {
  for (auto& e : entries_)
    if (e.name() == name) return &e;
  return base_ ? base_->Find(name) : nullptr;
}

const NetCallEntry* NetCallTable::FindHash(uint32_t hash) const {
  for (auto& e : entries_)
    if (e.hash() == hash) return &e;
  return base_ ? base_->FindHash(hash) : nullptr;
}

}  // namespace engine
