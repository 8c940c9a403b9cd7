/*
 * Stands in for a network with no peer: Connect reports failure, while the queue flag and the
 * per-group sending switches are only remembered for later reads.
 */
#include "engine/net/LegacyNetwork.h"

#include <cstdint>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {
struct LegacyState {
  bool queueRunning = true;
  // One bit per group, 0 to 31, all enabled at the start.
  uint32_t sendingGroups = ~0u;
};
LegacyState& State() {
  static LegacyState state;
  return state;
}
// Must pass before a group is used as a shift count, since shifting a 32-bit value by a negative
// amount or by 32 or more is undefined.
bool ValidGroup(int group, const char* op) {
  if (group >= 0 && group < 32) return true;
  Debug::LogError(std::string("Network.") + op + ": no group " + std::to_string(group));
  return false;
}
}  // namespace

NetworkConnectionError LegacyNetwork::Connect(std::string_view host, int port) {
  Debug::LogWarning("Network.Connect to " + std::string(host) + ":" + std::to_string(port) +
                    " failed: there is no peer");
  return NetworkConnectionError::ConnectionFailed;
}

bool LegacyNetwork::isMessageQueueRunning() { return State().queueRunning; }
void LegacyNetwork::SetMessageQueueRunning(bool running) { State().queueRunning = running; }

void LegacyNetwork::SetSendingEnabled(int group, bool enabled) {
  if (!ValidGroup(group, "SetSendingEnabled")) return;
  uint32_t bit = 1u << group;
  // Disabling group 3 clears bit 8 and leaves 0xFFFFFFF7 from the initial mask; the other groups
  // keep their setting.
  State().sendingGroups = enabled ? State().sendingGroups | bit : State().sendingGroups & ~bit;
}

bool LegacyNetwork::GetSendingEnabled(int group) {
  // An invalid group is logged and reads as disabled, without reaching the shift.
  return ValidGroup(group, "GetSendingEnabled") && (State().sendingGroups & (1u << group));
}

}  // namespace engine
