// Network messages: any packet that reaches either end of a live host session (a server and an
// in-process client with a player) is read within its bounds or dropped with a warning.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/ClientScene.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkConnection.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/NetworkManager.h"
#include "engine/net/NetworkServer.h"
#include "engine/net/NetworkWriter.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/testing/Sim.h"
#include "fuzz/FuzzSupport.h"

using namespace engine;

namespace {

// A networked object with every kind of call and synchronised variable, so that each decoder
// is in reach.
class Avatar : public NetworkBehaviour {
  ENGINE_NETWORK_CALLS(Avatar, NetworkBehaviour, NetCommand("CmdMove", &Avatar::CmdMove),
                       NetCommand("CmdSay", &Avatar::CmdSay, 1), NetCommand("CmdWho", &Avatar::CmdWho),
                       NetClientRpc("RpcHit", &Avatar::RpcHit), NetTargetRpc("TargetGive", &Avatar::TargetGive))

 public:
  SyncVar<int> health{this, 100};
  SyncVar<std::string> title{this, std::string("rookie")};
  void CmdMove(Vector3, uint8_t) {}
  void CmdSay(std::string) {}
  void CmdWho(NetworkConnection*, int) {}
  void RpcHit(int, float, bool) {}
  void TargetGive(NetworkConnection*, std::string, int) {}
};

void AddNetworked(const char* name) {
  GameObject* go = GameObject::Create(name);
  go->AddComponent<NetworkIdentity>();
  go->AddComponent<Avatar>();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  if (size == 0) return 0;
  testing::Sim sim;
  NetworkManager* manager = nullptr;
  sim.rt().DefineTemplate("Avatar", [] { AddNetworked("Avatar"); });
  sim.rt().DefineTemplate("Crate", [] { AddNetworked("Crate"); });
  sim.rt().RegisterScene("Arena", [] {
    AddNetworked("Door");
    GameObject::Create("Scenery");
  });
  sim.LoadScene("Offline", [&] {
    GameObject* go = GameObject::Create("Net");
    manager = go->AddComponent<NetworkManager>();
    manager->onlineScene = "Arena";
    manager->offlineScene = "Offline";
    manager->playerPrefab = sim.rt().GetTemplate("Avatar");
  });
  manager->StartHost(ConnectionConfig{}, 2);
  sim.Frames(1);
  NetworkClient* other = NetworkServer::ConnectInProcessClient();
  if (!other || !other->Ready() || !other->AddPlayer(0)) std::abort();
  ClientScene::RegisterPrefab(sim.rt().GetTemplate("Crate"));
  sim.Frames(1);

  // The first byte says which end gets the packet and whether it is framed here; the rest is
  // the message (or the whole packet).
  const uint8_t how = data[0];
  std::vector<uint8_t> packet(data + 1, data + size);
  if (how & 2) {
    NetworkWriter framed;
    framed.Write(static_cast<uint8_t>(how >> 4 & 1));
    framed.WriteBytesAndSize(packet.data(), packet.size());
    packet.assign(framed.data(), framed.data() + framed.Position());
  }
  NetworkConnection* to = (how & 1) ? other->connection() : NetworkServer::FindConnection(1);
  if (to) to->HandleBytes(packet.data(), packet.size());
  sim.Frames(2);
  manager->StopHost();
  sim.Frames(1);
  return 0;
}
