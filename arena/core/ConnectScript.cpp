#include "arena/core/ConnectScript.h"

#include "arena/core/LegacyNetwork.h"
#include "engine/core/Log.h"

void ConnectScript::Start() { Dunmarsh::LegacyNetwork::Connect(host, kPort); }

void ConnectScript::OnConnectedToServer() { engine::Debug::Log("Get Connected..."); }

void ConnectScript::OnPlayerConnected(const std::string& address, int port) {
  engine::Debug::Log("Player connected from " + address + ":" + std::to_string(port));
}

void ConnectScript::OnDisconnectedFromServer() { engine::Debug::Log("DisConnected..."); }
