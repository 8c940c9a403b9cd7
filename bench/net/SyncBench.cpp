// Bytes on the wire and time per synchronised update of a character-sized state: the delta
// encoding alone, and the whole path from the server's setter to the client's copy.
#include <benchmark/benchmark.h>

#include "engine/net/ClientScene.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/NetworkManager.h"
#include "engine/net/NetworkServer.h"
#include "engine/net/NetworkSystem.h"
#include "engine/net/NetworkTransport.h"
#include "engine/testing/Sim.h"

using namespace engine;

namespace {

// The synchronised state of a survival character: life, team and owner, identity texts, the
// movement state and the position and yaw it sends a few times a second.
class Character : public NetworkBehaviour {
 public:
  SyncVar<uint8_t> hp{this, 100};
  SyncVar<uint8_t> team{this, 0};
  SyncVar<int> netIdOfOwner{this, -1};
  SyncVar<std::string> userId{this, std::string("1A2B3C4D-5E6F7081-92A3B4C5")};
  SyncVar<std::string> userName{this, std::string("Survivor")};
  SyncVar<int> lastHitBy{this, -1};
  SyncVar<std::string> characterKey{this, std::string("65F2A1B0-3C4D5E6F-708192A3")};
  SyncVar<uint8_t> movementIndex{this, 0};
  SyncVar<Vector3> positionSync{this, Vector3()};
  SyncVar<float> rotationYSync{this, 0.0f};
};

void Move(Character& c, int i) {
  c.positionSync = Vector3(0.1f * static_cast<float>(i), 1.0f, -0.05f * static_cast<float>(i));
  c.rotationYSync = static_cast<float>(i % 360);
}

void BM_CharacterDeltaEncode(benchmark::State& state) {
  testing::Sim sim;
  auto* c = GameObject::Create("Character")->AddComponent<Character>();
  NetworkWriter w;
  int i = 0;
  size_t bytes = 0;
  for (auto _ : state) {
    Move(*c, ++i);
    w.Clear();
    c->OnSerialize(w, false);
    c->ClearAllDirtyBits();
    bytes = w.Position();
    benchmark::DoNotOptimize(w.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_CharacterDeltaEncode);

void BM_CharacterInitialState(benchmark::State& state) {
  testing::Sim sim;
  auto* c = GameObject::Create("Character")->AddComponent<Character>();
  NetworkWriter w;
  for (auto _ : state) {
    w.Clear();
    c->OnSerialize(w, true);
    benchmark::DoNotOptimize(w.data());
  }
  state.counters["bytes"] = static_cast<double>(w.Position());
}
BENCHMARK(BM_CharacterInitialState);

// Setter on the host, delta framed and sent to an in-process client, decoded into its copy.
void BM_CharacterUpdateToClient(benchmark::State& state) {
  testing::Sim sim;
  sim.rt().DefineTemplate("Character", [] {
    GameObject* go = GameObject::Create("Character");
    go->AddComponent<NetworkIdentity>();
    go->AddComponent<Character>();
  });
  auto* manager = GameObject::Create("Net")->AddComponent<NetworkManager>();
  manager->autoCreatePlayer = false;
  manager->StartHost(ConnectionConfig{}, 2);
  NetworkClient* other = NetworkServer::ConnectInProcessClient();
  other->Ready();
  ClientScene::RegisterPrefab(sim.rt().GetTemplate("Character"));
  GameObject* go = GameObject::Instantiate(sim.rt().GetTemplate("Character"));
  NetworkServer::Spawn(go);
  auto* c = go->GetComponent<Character>();
  auto* copy = other->FindLocalObject(c->netId())->GetComponent<Character>();
  NetworkSystem& net = NetworkSystem::Get();

  int i = 0;
  int before = NetworkTransport::GetOutgoingFullBytesCount();
  for (auto _ : state) {
    Move(*c, ++i);
    net.SendDirtyState();
    benchmark::DoNotOptimize(copy->positionSync.get());
  }
  // Each update goes to the host's own client and to the in-process one.
  double perUpdate = static_cast<double>(NetworkTransport::GetOutgoingFullBytesCount() - before) /
                     static_cast<double>(state.iterations()) / 2.0;
  state.counters["wire_bytes"] = perUpdate;
  if (!(copy->positionSync.get() == c->positionSync.get())) state.SkipWithError("the copy did not follow");
}
BENCHMARK(BM_CharacterUpdateToClient);

}  // namespace

BENCHMARK_MAIN();
