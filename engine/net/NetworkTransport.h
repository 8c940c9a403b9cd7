#pragma once
// Traffic figures of the transport under the server and clients of this process. Counts run
// for the life of the runtime: they never go back when the transport stops and starts again.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class NetworkTransport {
 public:
  // True while a server or client of this process runs.
  static bool IsStarted();
  // Bytes handed to the transport, framing included.
  static int GetOutgoingFullBytesCount();
  // Bytes of the messages themselves.
  static int GetOutgoingUserBytesCount();
  static int GetOutgoingMessageCount();
  static int GetIncomingMessageCount();
  static int GetIncomingBytesCount();
  // Watches every packet sent (connection id of the sending end, its channel, the bytes).
  using PacketTap = std::function<void(int connectionId, bool fromServer, int channel, const std::vector<uint8_t>& packet)>;
  static void SetPacketTap(PacketTap tap);
};

}  // namespace engine
