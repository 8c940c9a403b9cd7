/*
 * Keeps ids instead of pointers for the owning connection and the client, and resolves them
 * through the network system at each call, so without a system the answer is null or false.
 * Destruction is reported back to that system, as an unspawn on the server side or as a forgotten
 * copy on a client.
 */
#include "engine/net/NetworkIdentity.h"

#include "engine/net/NetworkBehaviour.h"
#include "engine/net/NetworkSystem.h"
#include "engine/scene/GameObjectCore.h"

namespace engine {

// Stores the effective id, so a copy of an object named "Crate" with no asset id carries "Crate"
// even after it is renamed.
NetworkIdentity::NetworkIdentity(const NetworkIdentity& other)
    : Component(other),
      serverOnly(other.serverOnly),
      localPlayerAuthority(other.localPlayerAuthority),
      assetId(other.EffectiveAssetId()) {}

bool NetworkIdentity::isServer() const {
  if (!isServer_) return false;
  NetworkSystem* sys = NetworkSystem::Find();
  return sys && sys->serverActive();
}

NetworkConnection* NetworkIdentity::connectionToClient() const {
  if (!isServer_ || ownerConnection_ < 0) return nullptr;
  NetworkSystem* sys = NetworkSystem::Find();
  return sys ? sys->FindConnection(ownerConnection_) : nullptr;
}

NetworkConnection* NetworkIdentity::clientAuthorityOwner() const {
  return clientAuthority_ ? connectionToClient() : nullptr;
}

NetworkConnection* NetworkIdentity::connectionToServer() const {
  NetworkSystem* sys = NetworkSystem::Find();
  NetworkClient* client = sys ? sys->FindClient(clientId_) : nullptr;
  return client ? sys->ClientConnection(*client) : nullptr;
}

std::string NetworkIdentity::EffectiveAssetId() const {
  if (!assetId.empty()) return assetId;
  // Live scene objects serve as templates too: their copies keep the name they were copied from.
  GameObject* go = gameObject();
  return go ? go->name : std::string();
}

std::vector<NetworkBehaviour*> NetworkIdentity::NetworkBehaviours() const {
  GameObject* go = gameObject();
  return go ? go->GetComponents<NetworkBehaviour>() : std::vector<NetworkBehaviour*>{};
}

// Rebuilds the list only when the scene serial has moved. The reference points at the member
// itself, so a later rebuild changes it under a caller still looping.
const std::vector<NetworkBehaviour*>& NetworkIdentity::KeptBehaviours() const {
  BehaviourCache& kept = behaviours_.value;
  if (kept.sceneSerial != detail::sceneSerial) {
    kept.list = NetworkBehaviours();
    kept.sceneSerial = detail::sceneSerial;
  }
  return kept.list;
}

void NetworkIdentity::OnDestroy() {
  NetworkSystem* sys = NetworkSystem::Find();
  if (!sys) return;
  // Tests the raw flag, not isServer(), so Unspawn is also called when the server is no longer
  // active.
  if (isServer_)
    sys->Unspawn(*this, false);
  else if (remoteCopy_)
    sys->ForgetCopy(*this);
}

}  // namespace engine
