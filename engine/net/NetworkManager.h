#pragma once
// The game's network manager: settings, starting and stopping the host, server and client,
// the matchmaker component, and the notifications that a game's manager overrides. The first
// manager to wake becomes the singleton; with dontDestroyOnLoad it survives scene loads and a
// later one destroys its own object.
//
// Starting a host starts the server, connects the host's own client over the in-process
// transport and loads the online scene (at the end of the frame). When the scene is loaded
// the server spawns its networked objects, and the client side makes itself ready and, with
// autoCreatePlayer, asks for its player object. Stopping destroys every networked object on
// the network and loads the offline scene.
#include <string>
#include <vector>

#include "engine/net/NetworkTypes.h"
#include "engine/scene/Component.h"

namespace engine {

class GameObject;
class NetworkClient;
class NetworkConnection;
class NetworkMatch;

class NetworkManager : public Behaviour {
 public:
  NetworkManager() = default;
  ~NetworkManager() override;

  // The manager of the running game, or null.
  static NetworkManager* singleton();

  // Settings.
  std::string onlineScene;
  std::string offlineScene;
  std::string networkAddress = "localhost";
  int networkPort = 7777;
  int maxConnections = 4;
  std::string matchName = "default";
  unsigned matchSize = 4;
  bool dontDestroyOnLoad = true;
  bool autoCreatePlayer = true;
  Ref<GameObject> playerPrefab;               // a template with a NetworkIdentity
  std::vector<Ref<GameObject>> spawnPrefabs;  // templates clients may spawn; may grow at run time
  ConnectionConfig connectionConfig;

  // Matchmaker: the component added by StartMatchMaker, and the match being hosted or joined.
  Ref<NetworkMatch> matchMaker;
  MatchInfo matchInfo;
  bool hasMatch = false;
  // The last match list the base OnMatchList received.
  std::vector<MatchInfoSnapshot> matches;

  // Running state.
  bool isNetworkActive() const;
  // The host's client (or a client started by StartClient), null when none runs.
  NetworkClient* client() const;
  // The client side has loaded the networked scene (false while the online scene loads).
  bool clientLoadedScene() const;
  const std::string& networkSceneName() const { return networkSceneName_; }

  NetworkClient* StartHost();
  NetworkClient* StartHost(const ConnectionConfig& config, int maxConnections);
  NetworkClient* StartHost(const MatchInfo& info);
  bool StartServer();
  bool StartServer(const ConnectionConfig& config, int maxConnections);
  NetworkClient* StartClient();
  NetworkClient* StartClient(const MatchInfo& info);
  void StopHost();
  void StopServer();
  void StopClient();
  // Loads a scene for the server and its clients (the end of the frame).
  void ServerChangeScene(const std::string& sceneName);

  void StartMatchMaker();
  void StopMatchMaker();

  // Notifications, in the order they come on a host start: OnStartHost, OnStartServer,
  // OnStartClient, OnServerConnect, OnClientConnect; after the scene load OnServerSceneChanged
  // and OnClientSceneChanged, which makes the client ready (OnServerReady on the server) and
  // asks for the player (OnServerAddPlayer).
  virtual void OnStartHost() {}
  virtual void OnStartServer() {}
  virtual void OnStartClient(NetworkClient* /*client*/) {}
  virtual void OnStopHost() {}
  virtual void OnStopServer() {}
  virtual void OnStopClient() {}
  virtual void OnServerConnect(NetworkConnection* /*conn*/) {}
  virtual void OnServerDisconnect(NetworkConnection* conn);
  // A client said it is ready; the base marks it ready and sends it the spawned objects.
  virtual void OnServerReady(NetworkConnection* conn);
  // A client asked for a player; the base makes one from playerPrefab.
  virtual void OnServerAddPlayer(NetworkConnection* conn, short playerControllerId);
  virtual void OnServerSceneChanged(const std::string& /*sceneName*/) {}
  // The client connected; the base makes it ready and adds a player when no scene is loading.
  virtual void OnClientConnect(NetworkConnection* conn);
  // The base stops the client.
  virtual void OnClientDisconnect(NetworkConnection* conn);
  // The networked scene is loaded on the client; the base makes it ready and adds a player.
  virtual void OnClientSceneChanged(NetworkConnection* conn);
  // Matchmaker answers.
  virtual void OnMatchCreate(bool success, const std::string& extendedInfo, const MatchInfo* info);
  virtual void OnMatchList(bool success, const std::string& extendedInfo, const std::vector<MatchInfoSnapshot>* matches);
  virtual void OnMatchJoined(bool success, const std::string& extendedInfo, const MatchInfo* info);

  void Awake() override;
  void OnDestroy() override;

 private:
  friend class NetworkSystem;
  bool StartServerInternal(int maxConnections);
  NetworkClient* ConnectHostClient();
  void LoadOfflineScene();
  std::string networkSceneName_;
  int clientId_ = -1;
  bool isHost_ = false;
};

}  // namespace engine
