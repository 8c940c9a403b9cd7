/*
 * Answers traffic queries from the totals of the running NetworkSystem, narrowing its 64-bit
 * counters to int.
 */
#include "engine/net/NetworkTransport.h"

#include <climits>

#include "engine/net/NetworkSystem.h"

namespace engine {

namespace {

// Stops at the largest int, so a count of 3,000,000,000 reads as 2,147,483,647 and never turns
// negative.
int Clamp(uint64_t v) { return v > static_cast<uint64_t>(INT_MAX) ? INT_MAX : static_cast<int>(v); }

const NetworkSystem::Totals& Totals() {
  // Static because a reference is returned, and it must outlive the call when no system exists.
  static const NetworkSystem::Totals none;
  NetworkSystem* sys = NetworkSystem::Find();
  return sys ? sys->totals() : none;
}

}  // namespace

bool NetworkTransport::IsStarted() {
  NetworkSystem* sys = NetworkSystem::Find();
  return sys && sys->transportStarted();
}

int NetworkTransport::GetOutgoingFullBytesCount() { return Clamp(Totals().fullBytesOut); }
int NetworkTransport::GetOutgoingUserBytesCount() { return Clamp(Totals().userBytesOut); }
int NetworkTransport::GetOutgoingMessageCount() { return Clamp(Totals().messagesOut); }
int NetworkTransport::GetIncomingMessageCount() { return Clamp(Totals().messagesIn); }
int NetworkTransport::GetIncomingBytesCount() { return Clamp(Totals().bytesIn); }

void NetworkTransport::SetPacketTap(PacketTap tap) { NetworkSystem::Get().SetPacketTap(std::move(tap)); }

}  // namespace engine
