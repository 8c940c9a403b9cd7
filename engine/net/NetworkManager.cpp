/*
 * Starts and stops the host, server and client through the network system and calls the
 * overridable notifications between the steps. The running client is held as an id and looked up
 * again after notifications, because game code may have stopped it. Scene loads are only requested
 * here. While the online scene is pending, the connect notification does nothing, and the
 * scene-changed notification makes the client ready and asks for the player instead.
 */
#include "engine/net/NetworkManager.h"

#include "engine/core/Log.h"
#include "engine/net/ClientScene.h"
#include "engine/net/NetworkMatch.h"
#include "engine/net/NetworkServer.h"
#include "engine/net/NetworkSystem.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Runtime.h"

namespace engine {

NetworkManager::~NetworkManager() = default;

NetworkManager* NetworkManager::singleton() {
  NetworkSystem* sys = NetworkSystem::Find();
  return sys ? sys->manager() : nullptr;
}

void NetworkManager::Awake() {
  NetworkSystem& sys = NetworkSystem::Get();
  // Only an existing manager with dontDestroyOnLoad turns a newcomer away; otherwise the newcomer
  // takes over as singleton.
  if (NetworkManager* existing = sys.manager(); existing && existing != this && existing->dontDestroyOnLoad) {
    Debug::LogWarning("Network: a second network manager woke on " + name() + "; its object is destroyed");
    Destroy(gameObject());
    return;
  }
  sys.SetManager(this);
  if (dontDestroyOnLoad) DontDestroyOnLoad(gameObject());
}

void NetworkManager::OnDestroy() {
  NetworkSystem* sys = NetworkSystem::Find();
  // A manager that was turned away or replaced also ends up here and must not clear the one in
  // use.
  if (sys && sys->manager() == this) sys->SetManager(nullptr);
}

bool NetworkManager::isNetworkActive() const {
  NetworkSystem* sys = NetworkSystem::Find();
  return sys && (sys->serverActive() || client());
}

NetworkClient* NetworkManager::client() const {
  NetworkSystem* sys = NetworkSystem::Find();
  return sys ? sys->FindClient(clientId_) : nullptr;
}

bool NetworkManager::clientLoadedScene() const {
  NetworkSystem* sys = NetworkSystem::Find();
  // The flag alone is not enough, since StartServerInternal sets it on a server that has no
  // client.
  return sys && client() && sys->clientLoadedScene();
}

// ---- starting -----------------------------------------------------------------------------

NetworkClient* NetworkManager::StartHost() { return StartHost(connectionConfig, maxConnections); }

NetworkClient* NetworkManager::StartHost(const MatchInfo& info) {
  matchInfo = info;
  hasMatch = true;
  return StartHost(connectionConfig, maxConnections);
}

NetworkClient* NetworkManager::StartHost(const ConnectionConfig&, int connections) {
  if (isNetworkActive()) {
    Debug::LogWarning("Network: the network is already running; StartHost ignored");
    // This is null when only a server is running.
    return client();
  }
  isHost_ = true;
  OnStartHost();
  if (!StartServerInternal(connections)) return nullptr;
  return ConnectHostClient();
}

bool NetworkManager::StartServer() { return StartServer(connectionConfig, maxConnections); }

bool NetworkManager::StartServer(const ConnectionConfig&, int connections) {
  if (isNetworkActive()) {
    Debug::LogWarning("Network: the network is already running; StartServer ignored");
    return false;
  }
  return StartServerInternal(connections);
}

bool NetworkManager::StartServerInternal(int connections) {
  NetworkSystem& sys = NetworkSystem::Get();
  if (!sys.StartServer(connections)) return false;
  // Comes after the server is up but before the scene is chosen, so an override can still change
  // onlineScene.
  OnStartServer();
  const std::string& active = Runtime::Current().activeSceneName();
  // With "Arena" as online scene and "Menu" active, Arena is loaded. If the online scene is empty,
  // already active or the same as the offline scene, the active scene is used and its objects are
  // spawned at once.
  if (!onlineScene.empty() && onlineScene != active && onlineScene != offlineScene) {
    ServerChangeScene(onlineScene);
  } else {
    networkSceneName_ = active;
    // No scene load will follow, so the flag must be set here for OnClientConnect to make the
    // host's client ready right away.
    sys.SetClientLoadedScene(true);
    sys.SpawnObjects();
  }
  return true;
}

NetworkClient* NetworkManager::ConnectHostClient() {
  NetworkSystem& sys = NetworkSystem::Get();
  NetworkClient* c = sys.ConnectLocalClient();
  if (!c) return nullptr;
  // Set before the first notification, so that client() already works inside the overrides.
  clientId_ = c->id();
  c->serverIp = networkAddress;
  c->serverPort = networkPort;
  // Each notification runs game code that may destroy this manager or stop the client. The checks
  // test self first, because client() reads a member, and then fetch the client again instead of
  // trusting the old pointer.
  Ref<NetworkManager> self(this);
  OnStartClient(c);
  if (!self || !(c = client())) return nullptr;
  OnServerConnect(sys.FindConnection(c->serverConnectionId()));
  if (!self || !(c = client())) return nullptr;
  OnClientConnect(sys.ClientConnection(*c));
  return self ? client() : nullptr;
}

NetworkClient* NetworkManager::StartClient() {
  if (client()) {
    Debug::LogWarning("Network: a client is already running; StartClient ignored");
    return client();
  }
  NetworkSystem& sys = NetworkSystem::Get();
  // A server of this process is reached in process, as the host's client.
  if (sys.serverActive()) return ConnectHostClient();
  NetworkClient* c = sys.StartRemoteClient(networkAddress, networkPort);
  clientId_ = c->id();
  OnStartClient(c);
  // Looked up again because OnStartClient may have stopped the client; the result is then null.
  return client();
}

NetworkClient* NetworkManager::StartClient(const MatchInfo& info) {
  matchInfo = info;
  hasMatch = true;
  return StartClient();
}

// Both checks come before any state changes, so a refused call leaves the clients ready and the
// current scene name untouched.
void NetworkManager::ServerChangeScene(const std::string& sceneName) {
  NetworkSystem& sys = NetworkSystem::Get();
  if (sceneName.empty() || !sys.serverActive()) {
    Debug::LogError("Network: ServerChangeScene needs a scene name and a running server");
    return;
  }
  if (!Runtime::Current().FindScene(sceneName)) {
    Debug::LogError("Network: scene " + sceneName + " is not in the build list");
    return;
  }
  sys.BeginServerSceneChange();  // notes which clients were ready before they are not
  sys.SetAllClientsNotReady();
  networkSceneName_ = sceneName;
  Runtime::Current().RequestLoad(sceneName);
}

// ---- stopping -----------------------------------------------------------------------------

void NetworkManager::StopHost() {
  // The server goes down before the client. Each of the two stops may request the offline scene,
  // so one StopHost can ask for it twice.
  OnStopHost();
  StopServer();
  StopClient();
  isHost_ = false;
}

void NetworkManager::StopServer() {
  NetworkSystem* sys = NetworkSystem::Find();
  if (!sys || !sys->serverActive()) return;
  // Called while the server is still active, so an override can still work with it.
  OnStopServer();
  sys->StopServer();
  LoadOfflineScene();
}

// Unlike StopServer, this does not return early when nothing runs: the id and the loaded flag are
// reset and the offline scene is requested even without a client.
void NetworkManager::StopClient() {
  NetworkSystem* sys = NetworkSystem::Find();
  if (NetworkClient* c = client()) {
    OnStopClient();
    if (sys) sys->DisconnectClient(c);
  }
  clientId_ = -1;
  if (sys) sys->SetClientLoadedScene(false);
  LoadOfflineScene();
}

void NetworkManager::LoadOfflineScene() {
  if (!offlineScene.empty()) Runtime::Current().RequestLoad(offlineScene);
}

// ---- matchmaker ---------------------------------------------------------------------------

void NetworkManager::StartMatchMaker() {
  if (!matchMaker) matchMaker = gameObject()->AddComponent<NetworkMatch>();
}

void NetworkManager::StopMatchMaker() {
  if (matchMaker) Destroy(matchMaker.get());
  // Clearing the reference lets the next StartMatchMaker add a fresh component. The contents of
  // matchInfo stay; only hasMatch says whether they count.
  matchMaker.Reset();
  hasMatch = false;
}

// ---- default notifications ----------------------------------------------------------------

void NetworkManager::OnServerDisconnect(NetworkConnection* conn) {
  if (!conn) return;
  // Iterates over a copy, so changes to the connection's own list while players are destroyed
  // cannot disturb the loop.
  std::vector<PlayerController> players = conn->playerControllers;
  for (auto& pc : players)
    if (pc.gameObject) NetworkServer::Destroy(pc.gameObject.get());
}

void NetworkManager::OnServerReady(NetworkConnection* conn) { NetworkServer::SetClientReady(conn); }

void NetworkManager::OnServerAddPlayer(NetworkConnection* conn, short playerControllerId) {
  if (!playerPrefab) {
    Debug::LogError("Network: the network manager has no player template");
    return;
  }
  if (!playerPrefab->GetComponent<NetworkIdentity>()) {
    Debug::LogError("Network: the player template " + playerPrefab->name + " has no NetworkIdentity");
    return;
  }
  PlayerController existing;
  // Checked before the template is instantiated, so a repeated request for a taken slot leaves no
  // stray object behind.
  if (conn && conn->GetPlayerController(playerControllerId, existing)) {
    Debug::LogError("Network: connection " + std::to_string(conn->connectionId) + " already has a player in slot " +
                    std::to_string(playerControllerId));
    return;
  }
  Transform* t = playerPrefab->transform();
  GameObject* player = GameObject::Instantiate(playerPrefab.get(), t->position(), t->rotation());
  NetworkServer::AddPlayerForConnection(conn, player, playerControllerId);
}

void NetworkManager::OnClientConnect(NetworkConnection* conn) {
  if (!clientLoadedScene()) return;  // OnClientSceneChanged follows the scene load
  if (!ClientScene::Ready(conn)) return;
  if (autoCreatePlayer) ClientScene::AddPlayer(conn, 0);
}

void NetworkManager::OnClientDisconnect(NetworkConnection*) { StopClient(); }

void NetworkManager::OnClientSceneChanged(NetworkConnection* conn) {
  if (!ClientScene::Ready(conn)) return;
  if (!autoCreatePlayer) return;
  NetworkClient* c = client();
  // A player may still be there after a scene change. Asking again for slot 0 would only be
  // refused by OnServerAddPlayer, so the request is made when no local player is valid.
  bool hasPlayer = false;
  if (c)
    for (auto& pc : c->localPlayers()) hasPlayer = hasPlayer || pc.IsValid();
  if (!hasPlayer) ClientScene::AddPlayer(conn, 0);
}

// Success without match info counts as a failure: it is logged and no host starts.
void NetworkManager::OnMatchCreate(bool success, const std::string& extendedInfo, const MatchInfo* info) {
  if (success && info)
    StartHost(*info);
  else
    Debug::LogError("Network: creating a match failed: " + extendedInfo);
}

void NetworkManager::OnMatchList(bool success, const std::string& extendedInfo, const std::vector<MatchInfoSnapshot>* list) {
  if (!success || !list) {
    Debug::LogError("Network: listing matches failed: " + extendedInfo);
    // Old entries are dropped, so a failed request does not leave an outdated list.
    matches.clear();
    return;
  }
  // Copied because the list NetworkMatch passes lives inside the queued answer and goes away with
  // it.
  matches = *list;
}

void NetworkManager::OnMatchJoined(bool success, const std::string& extendedInfo, const MatchInfo* info) {
  if (success && info)
    StartClient(*info);
  else
    Debug::LogError("Network: joining a match failed: " + extendedInfo);
}

}  // namespace engine
