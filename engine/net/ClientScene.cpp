/*
 * Answers client-side calls by finding the right NetworkClient in the current NetworkSystem and
 * forwarding to it. Calls without a connection use ProcessClient, those with one use ClientOf, and
 * the template calls go to the system itself. The client lookups use Find and handle a missing
 * system, giving false, null or an empty list.
 */
#include "engine/net/ClientScene.h"

#include "engine/core/Log.h"
#include "engine/net/NetworkSystem.h"

namespace engine {

namespace {

// Prefers the host's local client and otherwise takes the first in the list, so with several
// clients and no local one the others are reached only through their connections.
NetworkClient* ProcessClient() {
  NetworkSystem* sys = NetworkSystem::Find();
  if (!sys) return nullptr;
  if (NetworkClient* local = sys->localClient()) return local;
  auto all = sys->clients();
  return all.empty() ? nullptr : all.front();
}

// Matches by pointer, so conn must be the very object the system holds as a client's connection.
// Null or any other connection gives null.
NetworkClient* ClientOf(NetworkConnection* conn) {
  NetworkSystem* sys = NetworkSystem::Find();
  if (!sys || !conn) return nullptr;
  for (NetworkClient* c : sys->clients())
    if (sys->ClientConnection(*c) == conn) return c;
  return nullptr;
}

}  // namespace

bool ClientScene::ready() {
  NetworkClient* c = ProcessClient();
  return c && c->ready();
}

NetworkConnection* ClientScene::readyConnection() {
  NetworkClient* c = ProcessClient();
  return c && c->ready() ? c->connection() : nullptr;
}

const std::vector<PlayerController>& ClientScene::localPlayers() {
  // The function returns a reference, so the empty list must outlive the call.
  static const std::vector<PlayerController> none;
  NetworkClient* c = ProcessClient();
  return c ? c->localPlayers() : none;
}

bool ClientScene::Ready(NetworkConnection* conn) {
  NetworkClient* c = ClientOf(conn);
  if (!c) {
    Debug::LogError("Network: Ready needs a client's connection to the server");
    return false;
  }
  return c->Ready();
}

bool ClientScene::AddPlayer(short playerControllerId) {
  NetworkClient* c = ProcessClient();
  if (!c) {
    Debug::LogError("Network: AddPlayer needs a running client");
    return false;
  }
  return c->AddPlayer(playerControllerId);
}

bool ClientScene::AddPlayer(NetworkConnection* conn, short playerControllerId) {
  NetworkClient* c = ClientOf(conn);
  if (!c) {
    Debug::LogError("Network: AddPlayer needs a client's connection to the server");
    return false;
  }
  // Unlike the overload without a connection, this one makes the client ready first if needed, and
  // asks for no player if that fails.
  if (!c->ready() && !c->Ready()) return false;
  return c->AddPlayer(playerControllerId);
}

void ClientScene::RegisterPrefab(const Ref<GameObject>& prefab) { NetworkSystem::Get().RegisterPrefab(prefab); }

void ClientScene::UnregisterPrefab(const Ref<GameObject>& prefab) { NetworkSystem::Get().UnregisterPrefab(prefab); }

const std::vector<Ref<GameObject>>& ClientScene::prefabs() { return NetworkSystem::Get().prefabs(); }

GameObject* ClientScene::FindLocalObject(NetworkInstanceId netId) {
  NetworkClient* c = ProcessClient();
  return c ? c->FindLocalObject(netId) : nullptr;
}

}  // namespace engine
