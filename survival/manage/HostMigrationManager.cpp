/*
 * Runs on the server only and needs the GameManager object with a GameNetwork that has a client;
 * otherwise the frame is skipped.
 */
#include "survival/manage/HostMigrationManager.h"

#include "engine/core/Log.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkMigrationManager.h"
#include "engine/scene/GameObjectCore.h"
#include "survival/manage/GameNetwork.h"

void HostMigrationManager::Update() {
  if (!isServer()) return;
  engine::GameObject* holder = engine::GameObject::Find("GameManager");
  GameNetwork* network = holder ? holder->GetComponent<GameNetwork>() : nullptr;
  engine::NetworkClient* client = network ? network->client() : nullptr;
  if (!client) return;
  const int ping = client->GetRTT();
  // A ping of 69 passes and 70 asks for a new host. The holder is surely non-null here, because
  // the client was reached through it.
  if (ping >= 70)
    if (auto* migration = holder->GetComponent<engine::NetworkMigrationManager>())
      migration->FindNewHost(newHostInfo, youAreNewHost);
  if (debug) engine::Debug::Log("Ping: " + std::to_string(ping) + "ms");
}
