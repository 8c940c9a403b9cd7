/*
 * Drives the network layer through frames and scene changes and keeps the list of registered
 * templates. BeginFrame frees what was closed earlier and fails waiting remote clients; EndFrame
 * sends changed state. A scene change by the server runs in order: BeginServerSceneChange marks
 * the clients that follow, SceneUnloading drops their copies, and SceneLoaded spawns the new
 * objects and lets the followers rejoin. sceneChangePending_ and each slot's following flag link
 * these steps.
 */
#include "engine/net/NetworkSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/net/NetworkManager.h"
#include "engine/net/detail/NetworkSystemParts.h"
#include "engine/scene/GameObjectCore.h"

namespace engine {

NetworkSystem::NetworkSystem() = default;
NetworkSystem::~NetworkSystem() = default;

NetworkSystem* NetworkSystem::Find() {
  // Current() is reached only when a runtime exists, so Find can be called at any time; Get makes
  // no such check.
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
  // Registering the same template again does nothing. A different template with a used asset id is
  // only warned about and still added, but FindPrefab returns the first match, so the earlier one
  // keeps winning.
  for (auto& p : prefabs_) {
    if (p == prefab) return;
    if (auto* other = p ? p->GetComponent<NetworkIdentity>() : nullptr;
        other && other->EffectiveAssetId() == identity->EffectiveAssetId())
      Debug::LogWarning("Network: two templates share the asset id " + identity->EffectiveAssetId());
  }
  prefabs_.push_back(prefab);
}

void NetworkSystem::UnregisterPrefab(const Ref<GameObject>& prefab) {
  // Empty entries are swept out too, so even a call with a null template tidies the list.
  std::erase_if(prefabs_, [&](const Ref<GameObject>& p) { return !p || p == prefab; });
}

GameObject* NetworkSystem::FindPrefab(const std::string& assetId) const {
  auto matches = [&](const GameObject* go) {
    auto* identity = go ? go->GetComponent<NetworkIdentity>() : nullptr;
    return identity && identity->EffectiveAssetId() == assetId;
  };
  // Registered templates come first, then the manager's player template, then its spawn list; the
  // first match wins when an asset id occurs more than once.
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
  for (auto& slot : clients_) {
    NetworkClient& c = *slot->client;
    // The host's client shares the server's objects and has no copies to rebuild. A client that is
    // about to fail, is disconnected or is not ready has nothing to rejoin.
    if (c.local_ || slot->failPending || !slot->toServer->isConnected() || !slot->toServer->isReady) continue;
    slot->following = true;
    // The player slots must be noted now, because DropClientObjects empties localPlayers_ when the
    // old scene unloads.
    slot->rejoin.clear();
    for (const PlayerController& pc : c.localPlayers_)
      if (pc.IsValid()) slot->rejoin.push_back(pc.playerControllerId);
  }
}

// ---- frame --------------------------------------------------------------------------------

void NetworkSystem::BeginFrame() {
  // Nothing of an earlier frame is on the stack any more.
  graveConnections_.clear();
  // The graves are emptied before the failing clients are closed, so a client closed by the next
  // call stays in memory until the following frame.
  graveClients_.clear();
  FailPendingRemoteClients();
}

void NetworkSystem::EndFrame() { SendDirtyState(); }

void NetworkSystem::SceneUnloading() {
  if (!sceneChangePending_) return;
  // A follower's copies belong to the old scene.
  for (NetworkClient* c : clients())
    for (auto& slot : clients_)
      if (slot->client.get() == c && slot->following) DropClientObjects(*c);
}

void NetworkSystem::SceneLoaded() {
  if (!serverActive_) return;
  // Comes before the pending test, so the networked objects of any scene loaded under a running
  // server are spawned, whoever started the load.
  SpawnObjects();
  if (!sceneChangePending_) return;
  // Cleared before the manager's callbacks: if one of them starts another scene change, the flag
  // it sets must survive.
  sceneChangePending_ = false;
  clientLoadedScene_ = true;
  if (NetworkManager* m = manager()) {
    m->OnServerSceneChanged(Runtime::Current().activeSceneName());
    if (NetworkClient* local = localClient(); local && manager())
      if (NetworkConnection* conn = ClientConnection(*local)) manager()->OnClientSceneChanged(conn);
  }
  RejoinFollowers();
}

void NetworkSystem::RejoinFollowers() {
  std::vector<int> ids;
  for (auto& slot : clients_)
    if (slot->following) ids.push_back(slot->client->id_);
  // Each step may close clients: look each one up again.
  for (int id : ids) {
    NetworkClient* c = FindClient(id);
    ClientSlot* slot = nullptr;
    for (auto& s : clients_)
      if (s->client.get() == c) slot = s.get();
    if (!c || !slot || !slot->following) continue;
    slot->following = false;
    // Taken out of the slot because the calls below run game code, and a new scene change would
    // rewrite slot->rejoin during the loop. With slots 0 and 1 stored, the client asks for player
    // 0 and then player 1.
    std::vector<short> rejoin = std::move(slot->rejoin);
    if (!serverActive_ || !ClientReady(*c)) continue;
    // Checked again for each player, since answering one request may close the client.
    for (short player : rejoin)
      if (FindClient(id) == c) ClientAddPlayer(*c, player);
  }
}

// ---- transport ----------------------------------------------------------------------------

void NetworkSystem::CountSent(NetworkConnection& from, int channel, size_t userBytes, const std::vector<uint8_t>& packet) {
  totals_.messagesOut++;
  // The payload and the whole packet are counted apart: 10 user bytes in a 14 byte packet add 10
  // here and 14 to fullBytesOut.
  totals_.userBytesOut += userBytes;
  totals_.fullBytesOut += packet.size();
  if (tap_) tap_(from.connectionId, from.serverSide_, channel, packet);
}

void NetworkSystem::CountReceived(size_t bytes) {
  totals_.messagesIn++;
  totals_.bytesIn += bytes;
}

}  // namespace engine
