// The frame loop's cost against a plain loop of virtual calls over the same objects, the cost of
// messages and delayed calls, and building a scene.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/scene/Runtime.h"
#include "engine/testing/Sim.h"

using namespace engine;

namespace {

class Empty : public Behaviour {
 public:
  void Update() override { benchmark::ClobberMemory(); }
};

class Target : public Behaviour {
  ENGINE_MESSAGES(Target, Behaviour, {"Hit", &Target::Hit}, {"Tick", &Target::Tick})
  int hits = 0;
  void Hit(float) { ++hits; }
  void Tick() { ++hits; }
};

void BM_FrameLoop10kBehaviours(benchmark::State& state) {
  testing::Sim sim;
  for (int i = 0; i < 10000; ++i) GameObject::Create("B")->AddComponent<Empty>();
  sim.Frames(1);
  for (auto _ : state) sim.rt().Step();
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameLoop10kBehaviours);

// The same behaviours, called by a plain loop of virtual calls: the floor the frame loop is
// measured against.
void BM_PlainVirtualLoop10k(benchmark::State& state) {
  testing::Sim sim;
  std::vector<Behaviour*> objects;
  for (int i = 0; i < 10000; ++i) objects.push_back(GameObject::Create("B")->AddComponent<Empty>());
  for (auto _ : state)
    for (Behaviour* o : objects) o->Update();
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_PlainVirtualLoop10k);

// Both loops over the same 10,000 behaviours, timed in turn, reported as one ratio.
void BM_Ratio_FrameLoopOverPlainLoop(benchmark::State& state) {
  testing::Sim sim;
  std::vector<Behaviour*> objects;
  for (int i = 0; i < 10000; ++i) objects.push_back(GameObject::Create("B")->AddComponent<Empty>());
  sim.Frames(1);
  double frame = 0, plain = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    for (int k = 0; k < 20; ++k) sim.rt().Step();
    auto t1 = std::chrono::steady_clock::now();
    for (int k = 0; k < 20; ++k)
      for (Behaviour* o : objects) o->Update();
    auto t2 = std::chrono::steady_clock::now();
    frame += std::chrono::duration<double>(t1 - t0).count();
    plain += std::chrono::duration<double>(t2 - t1).count();
  }
  state.counters["frame_over_plain"] = plain > 0 ? frame / plain : 0;
}
BENCHMARK(BM_Ratio_FrameLoopOverPlainLoop);

void BM_SendMessage(benchmark::State& state) {
  testing::Sim sim;
  GameObject* go = GameObject::Create("T");
  go->AddComponent<Target>();
  for (auto _ : state) go->SendMessage("Hit", 1.0f);
}
BENCHMARK(BM_SendMessage);

void BM_DelayedCall(benchmark::State& state) {
  testing::Sim sim;
  auto* t = GameObject::Create("T")->AddComponent<Target>();
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) t->Invoke("Tick", 0);
    sim.rt().Step();
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_DelayedCall);

void BM_BuildScene1000Objects(benchmark::State& state) {
  testing::Sim sim;
  sim.rt().RegisterScene("Big", [] {
    for (int i = 0; i < 1000; ++i) {
      GameObject* go = GameObject::Create("Obj");
      go->AddComponent<Target>();
      GameObject::Create("Child", go->transform());
    }
  });
  for (auto _ : state) sim.rt().LoadNow("Big");
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_BuildScene1000Objects);

}  // namespace

BENCHMARK_MAIN();
