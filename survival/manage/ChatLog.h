#pragma once
// The chat box of the per-game network object: received lines show for a few seconds; Return
// opens a one-line field, and Return on a typed line sends it through the local character.
#include <string>

#include "engine/core/Color.h"
#include "engine/net/NetworkBehaviour.h"

class ChatLog : public engine::NetworkBehaviour {
 public:
  ChatLog() = default;
  ChatLog(const ChatLog&) = default;

  std::string Log;  // every received line, each after "\n"
  engine::Color TextColor = engine::Color::white();
  bool ActiveChat = false;
  float ShowTextDuration = 5;
  float timeTemp = 0;
  bool showLog = false;
  std::string chattext;

  void AddLog(const std::string& text);
  void Clear();
  void Update() override;
  void OnGUI() override;
  // Sends the typed line through the local character and closes the field; an empty line
  // leaves the field open. Returns whether a line went.
  bool SendChat();
  // The line the server relays for a sender: its registered name in front, the typed text cut
  // to MaxChatLength bytes, with no markup or line breaks of its own.
  static std::string ChatLine(const std::string& sender, const std::string& text);
  static constexpr size_t MaxChatLength = 120;
};
