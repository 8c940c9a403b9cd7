/*
 * Lets network tests assert on callbacks as plain strings. Avatar's calls, hook and lifecycle
 * overrides append lines to one shared Journal, each prefixed with the side its object is on at
 * that moment. NetFixture clears the journal around each test, registers the templates and the
 * Arena scene, then loads Offline, whose builder creates the manager. A test then usually calls
 * Host and reaches objects through the lookup helpers.
 */
#pragma once
// Shared pieces of the network suites: a networked test behaviour that records what reaches
// it, and a fixture with an offline scene, an online scene and a network manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/net/ClientScene.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkConnection.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/NetworkManager.h"
#include "engine/net/NetworkServer.h"
#include "engine/net/NetworkTransport.h"
#include "engine/scene/Runtime.h"
#include "engine/testing/Sim.h"

namespace nettest {

using namespace engine;

// What reached the test behaviours, in order; each entry names the side ("S" server copy,
// "C" a client's own copy, "H" a host object).
inline std::vector<std::string>& Journal() {
  // A static in an inline function is one object across all source files that include this header,
  // so entries outlive a test unless cleared.
  static std::vector<std::string> journal;
  return journal;
}

class Avatar : public NetworkBehaviour {
  ENGINE_NETWORK_CALLS(Avatar, NetworkBehaviour, NetCommand("CmdMove", &Avatar::CmdMove),
                       NetCommand("CmdSay", &Avatar::CmdSay, 1), NetCommand("CmdWho", &Avatar::CmdWho),
                       NetClientRpc("RpcHit", &Avatar::RpcHit), NetTargetRpc("TargetGive", &Avatar::TargetGive))

 public:
  // Declaration order sets the dirty bits: health is bit 0 and title bit 1, so a change to health
  // alone gives a mask of 1.
  SyncVar<int> health{this, 100, &Avatar::OnHealth};
  SyncVar<std::string> title{this, std::string("rookie")};
  Vector3 moved;
  std::string lastSaid;
  int healthSeenInHook = 0;
  bool reassignInHook = false;

  // Anything that is not a server reads as "C", including an object that is neither server nor
  // client.
  std::string Side() const { return isServer() ? (isClient() ? "H" : "S") : "C"; }

  void OnHealth(int value) {
    healthSeenInHook = health;  // still the old value
    Journal().push_back(Side() + " hook " + std::to_string(value));
    // The assignment must store without running the hook again. Setting 40 over 100 then journals
    // one "hook 40", with healthSeenInHook at 100.
    if (reassignInHook) health = value;
  }
  void CmdMove(Vector3 to, uint8_t speed) {
    moved = to;
    Journal().push_back(Side() + " CmdMove " + std::to_string(speed));
  }
  void CmdSay(std::string text) {
    lastSaid = text;
    Journal().push_back(Side() + " CmdSay " + text);
  }
  void CmdWho(NetworkConnection* from, int tag) {
    // A null connection is written as -1.
    Journal().push_back(Side() + " CmdWho " + std::to_string(from ? from->connectionId : -1) + " " +
                        std::to_string(tag));
  }
  void RpcHit(int damage, float force, bool critical) {
    // std::to_string prints a float with six decimals, so damage 5, force 1.5 and a critical hit
    // end in "RpcHit 5 1.500000 crit".
    Journal().push_back(Side() + " RpcHit " + std::to_string(damage) + " " + std::to_string(force) +
                        (critical ? " crit" : ""));
  }
  void TargetGive(NetworkConnection* conn, std::string item, int count) {
    Journal().push_back(Side() + " TargetGive " + item + " " + std::to_string(count) + " on " +
                        std::to_string(conn ? conn->connectionId : -1));
  }

  void OnStartServer() override { Journal().push_back(Side() + " start server " + name()); }
  void OnStartClient() override { Journal().push_back(Side() + " start client " + name()); }
  void OnStartLocalPlayer() override { Journal().push_back(Side() + " start local player " + name()); }
  void OnNetworkDestroy() override { Journal().push_back(Side() + " network destroy " + name()); }
};

class NetFixture : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  NetworkManager* manager = nullptr;
  int arenaBuilds = 0;

  void SetUp() override {
    Journal().clear();
    sim.rt().DefineTemplate("Avatar", [] {
      GameObject* go = GameObject::Create("Avatar");
      go->AddComponent<NetworkIdentity>();
      go->AddComponent<Avatar>();
    });
    sim.rt().DefineTemplate("Crate", [] {
      GameObject* go = GameObject::Create("Crate");
      go->AddComponent<NetworkIdentity>();
      go->AddComponent<Avatar>();
    });
    // Door carries a NetworkIdentity and Scenery does not, so the scene holds one networked and
    // one plain object. The counter shows how often the scene was built.
    sim.rt().RegisterScene("Arena", [this] {
      ++arenaBuilds;
      GameObject* door = GameObject::Create("Door");
      door->AddComponent<NetworkIdentity>();
      door->AddComponent<Avatar>();
      GameObject::Create("Scenery");
    });
    // Comes after the definitions above because the builder fetches the Avatar template. Each run
    // of the builder points manager at a new component, so a pointer saved before a reload of
    // Offline goes stale.
    sim.LoadScene("Offline", [this] {
      GameObject* go = GameObject::Create("Net");
      manager = go->AddComponent<NetworkManager>();
      manager->onlineScene = "Arena";
      manager->offlineScene = "Offline";
      manager->playerPrefab = sim.rt().GetTemplate("Avatar");
    });
  }
  void TearDown() override { Journal().clear(); }

  // Starts a host and runs the frame that loads the online scene.
  NetworkClient* Host(int connections = 1) {
    NetworkClient* c = manager->StartHost(ConnectionConfig{}, connections);
    sim.Frames(1);
    return c;
  }
  static Avatar* Find(const std::string& name) {
    // Null means either no such object or one without an Avatar, such as "Scenery".
    GameObject* go = GameObject::Find(name);
    return go ? go->GetComponent<Avatar>() : nullptr;
  }
  static Avatar* Player(NetworkClient* c) {
    // Skips invalid entries and returns the first valid player's Avatar.
    for (auto& pc : c->localPlayers())
      if (pc.IsValid()) return pc.gameObject->GetComponent<Avatar>();
    return nullptr;
  }
  // The in-process client's own copy of a server object.
  static Avatar* CopyOf(NetworkClient* c, const Avatar* original) {
    // The net id is the key both sides share. The result is null when this client has no such
    // object; original itself must not be null.
    GameObject* go = c->FindLocalObject(original->netId());
    return go ? go->GetComponent<Avatar>() : nullptr;
  }
  static bool Logged(const std::string& line) {
    // Matches a whole entry at any position; to check order, compare Journal() itself.
    for (auto& j : Journal())
      if (j == line) return true;
    return false;
  }
};

}  // namespace nettest
