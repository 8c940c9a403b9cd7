#pragma once
// Connects to a configured host through the legacy network layer and logs the connection's
// events. No game mode uses it, and this build opens no connection.
#include <string>

#include "engine/scene/Component.h"

class ConnectScript : public engine::Behaviour {
  ENGINE_MESSAGES(ConnectScript, engine::Behaviour, {"OnConnectedToServer", &ConnectScript::OnConnectedToServer},
                  {"OnDisconnectedFromServer", &ConnectScript::OnDisconnectedFromServer})

 public:
  static constexpr int kPort = 25000;
  std::string host = "127.0.0.1";

  void Start() override;
  void OnConnectedToServer();
  void OnPlayerConnected(const std::string& address, int port);
  void OnDisconnectedFromServer();
};
