/*
 * Passes static server calls on to the current runtime's NetworkSystem and keeps no state of its
 * own. Queries go through Find, so without a system they answer false, zero, null or an empty
 * list. Most calls that change something go through Get and so rely on a current runtime, while
 * Destroy and UnSpawn use Find because they may be given objects when nothing is networked.
 */
#include "engine/net/NetworkServer.h"

#include "engine/core/Log.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkConnection.h"
#include "engine/net/NetworkSystem.h"
#include "engine/scene/GameObjectCore.h"

namespace engine {

bool NetworkServer::active() {
  NetworkSystem* sys = NetworkSystem::Find();
  return sys && sys->serverActive();
}

bool NetworkServer::localClientActive() {
  NetworkSystem* sys = NetworkSystem::Find();
  return sys && sys->serverActive() && sys->localClient();
}

int NetworkServer::maxConnections() {
  NetworkSystem* sys = NetworkSystem::Find();
  // A limit left from a stopped server is not reported: the answer is 0 unless the server runs
  // now.
  return sys && sys->serverActive() ? sys->maxConnections() : 0;
}

std::vector<NetworkConnection*> NetworkServer::connections() {
  NetworkSystem* sys = NetworkSystem::Find();
  return sys ? sys->connections() : std::vector<NetworkConnection*>{};
}

NetworkConnection* NetworkServer::FindConnection(int connectionId) {
  NetworkSystem* sys = NetworkSystem::Find();
  return sys ? sys->FindConnection(connectionId) : nullptr;
}

bool NetworkServer::IsLocalConnection(const NetworkConnection* conn) {
  NetworkSystem* sys = NetworkSystem::Find();
  NetworkClient* local = sys && sys->serverActive() ? sys->localClient() : nullptr;
  // Both ends of a connection carry the same id, so the serverSide() test is what tells the
  // server's end from the client's own end.
  return conn && local && conn->serverSide() && conn->connectionId == local->serverConnectionId();
}

bool NetworkServer::Spawn(GameObject* go) { return NetworkSystem::Get().Spawn(go, nullptr); }

bool NetworkServer::SpawnWithClientAuthority(GameObject* go, NetworkConnection* conn) {
  // Spawn takes a null owner to mean "no client authority", so a null connection is refused here
  // rather than spawning the object without an owner.
  if (!conn || !conn->serverSide()) {
    Debug::LogError("Network: SpawnWithClientAuthority needs a server connection");
    return false;
  }
  return NetworkSystem::Get().Spawn(go, conn);
}

bool NetworkServer::SpawnObjects() { return NetworkSystem::Get().SpawnObjects(); }

void NetworkServer::Destroy(GameObject* go) {
  if (!go) return;
  auto* identity = go->GetComponent<NetworkIdentity>();
  NetworkSystem* sys = NetworkSystem::Find();
  // An object without an identity, or one destroyed when no network system exists, has no network
  // life to end and is destroyed as a plain object.
  if (identity && sys)
    sys->Unspawn(*identity, true);
  else
    Object::Destroy(go);
}

void NetworkServer::UnSpawn(GameObject* go) {
  if (!go) return;
  auto* identity = go->GetComponent<NetworkIdentity>();
  // Without an identity or a system nothing happens here, while Destroy would still remove the
  // object.
  if (NetworkSystem* sys = NetworkSystem::Find(); identity && sys) sys->Unspawn(*identity, false);
}

bool NetworkServer::AddPlayerForConnection(NetworkConnection* conn, GameObject* player, short playerControllerId) {
  return NetworkSystem::Get().AddPlayerForConnection(conn, player, playerControllerId, false);
}

bool NetworkServer::ReplacePlayerForConnection(NetworkConnection* conn, GameObject* player, short playerControllerId) {
  return NetworkSystem::Get().AddPlayerForConnection(conn, player, playerControllerId, true);
}

GameObject* NetworkServer::FindLocalObject(NetworkInstanceId netId) {
  NetworkSystem* sys = NetworkSystem::Find();
  return sys ? sys->FindLocalObject(netId) : nullptr;
}

void NetworkServer::SetClientReady(NetworkConnection* conn) { NetworkSystem::Get().SetClientReady(conn); }

void NetworkServer::SetAllClientsNotReady() { NetworkSystem::Get().SetAllClientsNotReady(); }

bool NetworkServer::ListenRelay(const std::string& relayIp, int relayPort, NetworkID, uint16_t, NodeID) {
  Debug::LogWarning("Network: no relay at " + relayIp + ":" + std::to_string(relayPort) +
                    " can be reached; the server stays in process");
  return false;
}

NetworkClient* NetworkServer::ConnectInProcessClient() { return NetworkSystem::Get().ConnectInProcessClient(); }

}  // namespace engine
