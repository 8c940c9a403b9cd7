/*
 * Start asks the legacy network layer for a connection to host on port 25000; only when the
 * connected message arrives does the handler turn on the message queue and sending.
 */
#include "arena/core/ConnectScript.h"

#include "engine/net/LegacyNetwork.h"
#include "engine/core/Log.h"

void ConnectScript::Start() { engine::LegacyNetwork::Connect(host, kPort); }

void ConnectScript::OnConnectedToServer() {
  engine::Debug::Log("Get Connected...");
  engine::LegacyNetwork::SetMessageQueueRunning(true);
  engine::LegacyNetwork::SetSendingEnabled(0, true);
}

void ConnectScript::OnPlayerConnected(const std::string& address, int port) {
  engine::Debug::Log("Player connected from " + address + ":" + std::to_string(port));
}

void ConnectScript::OnDisconnectedFromServer() { engine::Debug::Log("DisConnected..."); }
