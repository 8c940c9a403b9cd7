#include "engine/net/NetworkSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/net/NetworkManager.h"
#include "engine/net/detail/NetworkSystemParts.h"
#include "engine/scene/GameObject.h"

namespace engine {

NetworkSystem::NetworkSystem() = default;
NetworkSystem::~NetworkSystem() = default;

NetworkSystem* NetworkSystem::Find() {
  return Runtime::HasCurrent() ? Runtime::Current().Find<NetworkSystem>() : nullptr;
}

NetworkSystem& NetworkSystem::Get() { return Runtime::Current().Get<NetworkSystem>(); }

// ---- templates ----------------------------------------------------------------------------

void NetworkSystem::RegisterPrefab(const Ref<GameObject>& prefab) {
  if (!prefab) {
    Debug::LogError("Network: RegisterPrefab of an empty template");
    return;
  }
  auto* identity = prefab->GetComponent<NetworkIdentity>();
  if (!identity) {
    Debug::LogError("Network: template " + prefab->name + " has no NetworkIdentity");
    return;
  }
  for (auto& p : prefabs_) {
    if (p == prefab) return;
    if (auto* other = p ? p->GetComponent<NetworkIdentity>() : nullptr;
        other && other->EffectiveAssetId() == identity->EffectiveAssetId())
      Debug::LogWarning("Network: two templates share the asset id " + identity->EffectiveAssetId());
  }
  prefabs_.push_back(prefab);
}

void NetworkSystem::UnregisterPrefab(const Ref<GameObject>& prefab) {
  std::erase_if(prefabs_, [&](const Ref<GameObject>& p) { return !p || p == prefab; });
}

GameObject* NetworkSystem::FindPrefab(const std::string& assetId) const {
  auto matches = [&](const GameObject* go) {
    auto* identity = go ? go->GetComponent<NetworkIdentity>() : nullptr;
    return identity && identity->EffectiveAssetId() == assetId;
  };
  for (auto& p : prefabs_)
    if (matches(p.get())) return p.get();
  if (NetworkManager* m = manager()) {
    if (matches(m->playerPrefab.get())) return m->playerPrefab.get();
    for (auto& p : m->spawnPrefabs)
      if (matches(p.get())) return p.get();
  }
  return nullptr;
}

// ---- manager ------------------------------------------------------------------------------

NetworkManager* NetworkSystem::manager() const { return manager_.get(); }
void NetworkSystem::SetManager(NetworkManager* manager) { manager_ = manager; }
void NetworkSystem::BeginServerSceneChange() {
  sceneChangePending_ = true;
  clientLoadedScene_ = false;
}

// ---- frame --------------------------------------------------------------------------------

void NetworkSystem::BeginFrame() {
  // Nothing of an earlier frame is on the stack any more.
  graveConnections_.clear();
  graveClients_.clear();
  FailPendingRemoteClients();
}

void NetworkSystem::EndFrame() { SendDirtyState(); }

void NetworkSystem::SceneLoaded() {
  if (!serverActive_) return;
  SpawnObjects();
  if (!sceneChangePending_) return;
  sceneChangePending_ = false;
  clientLoadedScene_ = true;
  NetworkManager* m = manager();
  if (!m) return;
  m->OnServerSceneChanged(Runtime::Current().activeSceneName());
  if (NetworkClient* local = localClient(); local && manager())
    if (NetworkConnection* conn = ClientConnection(*local)) manager()->OnClientSceneChanged(conn);
}

// ---- transport ----------------------------------------------------------------------------

void NetworkSystem::CountSent(NetworkConnection& from, int channel, size_t userBytes, const std::vector<uint8_t>& packet) {
  totals_.messagesOut++;
  totals_.userBytesOut += userBytes;
  totals_.fullBytesOut += packet.size();
  if (tap_) tap_(from.connectionId, from.serverSide_, channel, packet);
}

void NetworkSystem::CountReceived(size_t bytes) {
  totals_.messagesIn++;
  totals_.bytesIn += bytes;
}

}  // namespace engine
