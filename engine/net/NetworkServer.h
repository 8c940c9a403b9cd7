#pragma once
// The server side of the running game (static calls on the current runtime's network system).
#include <string>
#include <vector>

#include "engine/net/NetworkTypes.h"

namespace engine {

class GameObject;
class NetworkClient;
class NetworkConnection;

class NetworkServer {
 public:
  static bool active();
  // A host: the server runs with its own client.
  static bool localClientActive();
  static int maxConnections();
  // Connections in connection id order; the host's own is connection 0.
  static std::vector<NetworkConnection*> connections();
  static NetworkConnection* FindConnection(int connectionId);
  // Whether `conn` is the server's connection to the host's own client: a command that comes
  // on it is the host's own act, one on any other connection comes from a peer.
  static bool IsLocalConnection(const NetworkConnection* conn);

  // Gives the object an instance id, starts its server side and sends it to every ready
  // client. False (logged) without a running server or a NetworkIdentity, or for a template.
  static bool Spawn(GameObject* go);
  static bool SpawnWithClientAuthority(GameObject* go, NetworkConnection* conn);
  // Spawns every networked object of the scene that is not spawned yet.
  static bool SpawnObjects();
  // Ends the object's network life on every side (network destroy hooks, clients' copies
  // removed) and destroys it at the end of the frame.
  static void Destroy(GameObject* go);
  // The same without destroying the server's object.
  static void UnSpawn(GameObject* go);
  static bool AddPlayerForConnection(NetworkConnection* conn, GameObject* player, short playerControllerId);
  // Makes `player` the connection's player object in that slot (spawning it when needed);
  // the old player object stays but is no longer the connection's.
  static bool ReplacePlayerForConnection(NetworkConnection* conn, GameObject* player, short playerControllerId);
  static GameObject* FindLocalObject(NetworkInstanceId netId);
  // Marks the connection ready and sends it every spawned object it does not have yet.
  static void SetClientReady(NetworkConnection* conn);
  static void SetAllClientsNotReady();
  // The relay of a matchmaker match; there is none for the in-process transport.
  static bool ListenRelay(const std::string& relayIp, int relayPort, NetworkID netGuid, uint16_t sourceId,
                          NodeID nodeId);
  // Connects one more client in this process (it makes its own copies of objects, as a remote
  // client would). Null, logged, when no server runs or it is full. It follows the server's
  // scene changes as a remote client would: when it was ready as ServerChangeScene was called,
  // its copies go with the old scene, and once the new scene is built it becomes ready again
  // (receiving the new scene's objects) and asks again for the player slots it had.
  static NetworkClient* ConnectInProcessClient();
};

}  // namespace engine
