/*
 * Wraps a message with its channel and length and passes it straight to the peer's HandleBytes,
 * which unpacks it for the handler. Delivery is synchronous: the peer's handler runs before Send
 * returns. Each side keeps its own counters and also reports to NetworkSystem if there is one.
 */
#include "engine/net/NetworkConnection.h"

#include "engine/core/Log.h"
#include "engine/net/NetworkSystem.h"

namespace engine {

NetworkConnection::NetworkConnection(int id, bool serverSide) : connectionId(id), serverSide_(serverSide) {}

bool NetworkConnection::GetPlayerController(short playerControllerId, PlayerController& out) const {
  // Entries that are not valid are passed over, and out is written only on success.
  for (auto& pc : playerControllers)
    if (pc.playerControllerId == playerControllerId && pc.IsValid()) {
      out = pc;
      return true;
    }
  return false;
}

// True means the packet was handed over; the peer may still have dropped it.
bool NetworkConnection::Send(int channel, const NetworkWriter& message) {
  if (!connected_ || !peer_) return false;
  if (channel < 0 || channel >= kChannelCount) {
    Debug::LogError("Network: there is no channel " + std::to_string(channel));
    return false;
  }
  NetworkWriter packet;
  packet.Write(static_cast<uint8_t>(channel));
  packet.WriteBytesAndSize(message.data(), message.Position());
  stats_.messagesOut++;
  stats_.userBytesOut += message.Position();
  stats_.fullBytesOut += packet.Position();
  if (NetworkSystem* sys = NetworkSystem::Find()) sys->CountSent(*this, channel, message.Position(), packet.bytes());
  // The peer may close this connection while it handles the packet: touch nothing after.
  peer_->HandleBytes(packet.data(), packet.Position());
  return true;
}

void NetworkConnection::HandleBytes(const uint8_t* data, size_t size) {
  NetworkReader packet(data, size);
  uint8_t channel = packet.ReadByte();
  uint32_t length = packet.ReadPackedUInt32();
  NetworkReader message = packet.ReadSubReader(length);
  // A length of 0 is refused because a message must at least hold its type byte.
  if (packet.failed() || !packet.AtEnd() || channel >= kChannelCount || length == 0) {
    stats_.dropped++;
    Debug::LogWarning("Network: dropped a malformed packet of " + std::to_string(size) + " bytes on connection " +
                      std::to_string(connectionId));
    return;
  }
  stats_.messagesIn++;
  stats_.bytesIn += size;
  if (NetworkSystem* sys = NetworkSystem::Find()) sys->CountReceived(size);
  // A packet reaching a closed connection has been counted by now but goes no further.
  if (!connected_ || !handler_) return;
  message.lookup = lookup_;
  uint8_t type = message.ReadByte();
  handler_(*this, type, message);
}

}  // namespace engine
