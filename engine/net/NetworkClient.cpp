/*
 * Forwards a client's requests and state queries to NetworkSystem, from which it also fetches its
 * connection on each call. Queries go through Find and answer false, null or empty when there is
 * no system, whereas Ready and AddPlayer go through Get. Objects are looked up in one of two
 * places, depending on whether the client shares the server's.
 */
#include "engine/net/NetworkClient.h"

#include "engine/net/NetworkSystem.h"

namespace engine {

bool NetworkClient::active() {
  NetworkSystem* sys = NetworkSystem::Find();
  return sys && sys->anyClientActive();
}

std::vector<NetworkClient*> NetworkClient::allClients() {
  NetworkSystem* sys = NetworkSystem::Find();
  return sys ? sys->clients() : std::vector<NetworkClient*>{};
}

bool NetworkClient::isConnected() const {
  NetworkConnection* conn = connection();
  return conn && conn->isConnected();
}

NetworkConnection* NetworkClient::connection() const {
  NetworkSystem* sys = NetworkSystem::Find();
  return sys ? sys->ClientConnection(*this) : nullptr;
}

// The flag lives on the connection, so a client without one is not ready.
bool NetworkClient::ready() const {
  NetworkConnection* conn = connection();
  return conn && conn->isReady;
}

bool NetworkClient::Ready() { return NetworkSystem::Get().ClientReady(*this); }

bool NetworkClient::AddPlayer(short playerControllerId) {
  return NetworkSystem::Get().ClientAddPlayer(*this, playerControllerId);
}

NetworkIdentity* NetworkClient::FindIdentity(NetworkInstanceId netId) const {
  // The host's client shares the server's objects, so its ids are resolved there and not in
  // objects_.
  if (local_) {
    NetworkSystem* sys = NetworkSystem::Find();
    return sys ? sys->FindServerIdentity(netId) : nullptr;
  }
  auto it = objects_.find(netId.Value);
  return it == objects_.end() ? nullptr : it->second.get();
}

GameObject* NetworkClient::FindLocalObject(NetworkInstanceId netId) const {
  NetworkIdentity* identity = FindIdentity(netId);
  return identity ? identity->gameObject() : nullptr;
}

void NetworkClient::Disconnect() {
  if (NetworkSystem* sys = NetworkSystem::Find()) sys->DisconnectClient(this);
}

}  // namespace engine
