#pragma once
// The older, peer-to-peer network layer, kept as a stub for the code that still calls it.
// Headless there is never a peer: every Connect fails at once and no connection message is
// ever sent; the queue and group switches only keep what they were set to. State lives for
// the process.
#include <string_view>

namespace engine {

enum class NetworkConnectionError {
  NoError,
  ConnectionFailed,
  AlreadyConnectedToAnotherServer,
  InvalidPassword,
  TooManyConnectedPlayers,
};

class LegacyNetwork {
 public:
  // Logs a warning naming the host and port and returns ConnectionFailed.
  static NetworkConnectionError Connect(std::string_view host, int port);
  static void Disconnect() {}
  static bool isClient() { return false; }
  static bool isServer() { return false; }
  // Whether received messages would be handled (true at start).
  static bool isMessageQueueRunning();
  static void SetMessageQueueRunning(bool running);
  // Whether a group of network views would send (every group at start); groups are 0..31,
  // others are logged and ignored.
  static void SetSendingEnabled(int group, bool enabled);
  static bool GetSendingEnabled(int group);
};

}  // namespace engine
