#pragma once
// The client side of this process: the host's own client (static calls on the current
// runtime's network system) and the templates clients may spawn.
#include <vector>

#include "engine/net/NetworkTypes.h"
#include "engine/scene/Object.h"

namespace engine {

class GameObject;
class NetworkConnection;

class ClientScene {
 public:
  // This process's client has said it is ready.
  static bool ready();
  static NetworkConnection* readyConnection();
  static const std::vector<PlayerController>& localPlayers();
  // Tells the server through `conn` (a client's connection) that its client is ready.
  static bool Ready(NetworkConnection* conn);
  static bool AddPlayer(short playerControllerId);
  static bool AddPlayer(NetworkConnection* conn, short playerControllerId);
  // Templates that clients may instantiate for spawn messages, besides the network manager's
  // player template and spawnable templates.
  static void RegisterPrefab(const Ref<GameObject>& prefab);
  static void UnregisterPrefab(const Ref<GameObject>& prefab);
  static const std::vector<Ref<GameObject>>& prefabs();
  static GameObject* FindLocalObject(NetworkInstanceId netId);
};

}  // namespace engine
