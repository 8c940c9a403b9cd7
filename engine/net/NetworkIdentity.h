#pragma once
// Marks an object as networked. The server gives it an instance id when it spawns it; the
// flags say on which side this copy is and who owns it. A copy made from a template keeps
// only the settings (server-only, local player authority, asset id), never the identity.
#include <string>
#include <vector>

#include "engine/core/NotCopied.h"
#include "engine/net/NetworkTypes.h"
#include "engine/scene/Component.h"

namespace engine {

class NetworkBehaviour;
class NetworkConnection;

class NetworkIdentity final : public Component {
 public:
  NetworkIdentity() = default;
  NetworkIdentity(const NetworkIdentity& other);

  // Settings.
  bool serverOnly = false;            // never sent to clients, not even the host's own
  bool localPlayerAuthority = false;  // the owning client, not the server, has authority
  std::string assetId;                // names the template on clients; empty: the template's name

  NetworkInstanceId netId() const { return netId_; }
  uint32_t sceneId() const { return sceneId_; }
  // Spawned by the running server (on a host also true for the host's client side).
  bool isServer() const;
  // Started on a client: the host's own client or an in-process client's copy.
  bool isClient() const { return isClient_; }
  bool isLocalPlayer() const { return isLocalPlayer_; }
  bool hasAuthority() const { return hasAuthority_; }
  short playerControllerId() const { return playerControllerId_; }
  // Server side: the connection that owns this object as player or by client authority.
  NetworkConnection* connectionToClient() const;
  // Server side: the connection given authority over this object by SpawnWithClientAuthority.
  NetworkConnection* clientAuthorityOwner() const;
  // Client side: the connection to the server of the client that has this copy.
  NetworkConnection* connectionToServer() const;
  // The id that names this object's template on clients.
  std::string EffectiveAssetId() const;
  // The networked behaviours of this object, in component order.
  std::vector<NetworkBehaviour*> NetworkBehaviours() const;

  void OnDestroy() override;

 private:
  friend class NetworkSystem;
  friend class NetworkBehaviour;
  NetworkInstanceId netId_;
  uint32_t sceneId_ = 0;
  bool isServer_ = false;
  bool isClient_ = false;
  bool isLocalPlayer_ = false;
  bool hasAuthority_ = false;
  bool clientAuthority_ = false;  // owner was given by SpawnWithClientAuthority
  bool remoteCopy_ = false;       // made by an in-process client from a spawn message
  int ownerConnection_ = -1;      // server side
  int clientId_ = -1;             // client side: which client started this copy
  short playerControllerId_ = -1;

  // The networked behaviours as of a state of the scene (the server's pass for changed state
  // reads them every frame); a copy of the identity starts without them.
  struct BehaviourCache {
    std::vector<NetworkBehaviour*> list;
    uint64_t sceneSerial = 0;
  };
  // Valid until the scene's components next change: for loops that call no game code.
  const std::vector<NetworkBehaviour*>& KeptBehaviours() const;
  mutable NotCopied<BehaviourCache> behaviours_;
};

}  // namespace engine
