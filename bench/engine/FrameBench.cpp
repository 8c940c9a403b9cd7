// The engine's hot paths, each beside the reference it is judged against, measured in the same
// run: the frame loop against a plain loop of virtual calls over the same behaviours; frames with
// many waiting routines and delayed calls against frames with few; component look-up and
// messages against a direct virtual call; a delayed call against calling the method; a scene
// build against allocating the same objects by hand; world poses read up a deep chain against
// the same formulas walked every time. The Ratio benchmarks time both sides in turn inside every
// iteration and report one over the other.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/testing/Sim.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

// Runs `rounds` of each side alternately and reports measured / reference.
template <class M, class R>
void Ratio(benchmark::State& state, const char* counter, M&& measured, R&& reference, int rounds) {
  double m = 0, r = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    for (int i = 0; i < rounds; ++i) measured();
    auto t1 = Clock::now();
    for (int i = 0; i < rounds; ++i) reference();
    auto t2 = Clock::now();
    m += std::chrono::duration<double>(t1 - t0).count();
    r += std::chrono::duration<double>(t2 - t1).count();
  }
  state.counters[counter] = r > 0 ? m / r : 0;
}

class Empty : public Behaviour {
 public:
  void Update() override { benchmark::ClobberMemory(); }
};

class Target : public Behaviour {
  ENGINE_MESSAGES(Target, Behaviour, {"Hit", &Target::Hit}, {"Tick", &Target::Tick})
 public:
  int hits = 0;
  void Hit(float) { ++hits; }
  void Tick() { ++hits; }
};

class Sleeper : public Behaviour {
  ENGINE_MESSAGES(Sleeper, Behaviour, {"Tick", &Sleeper::Tick})
 public:
  void Tick() {}
  Routine Wait() { co_await WaitForSeconds(1e6f); }
};

// An object of eight components (its Transform among them); the one looked up comes last.
template <int I>
class Filler : public Behaviour {};
class Wanted : public Behaviour {};

// What the look-ups and messages are measured against: a virtual call the compiler cannot see
// through.
class Called : public Behaviour {
 public:
  void Update() override { benchmark::ClobberMemory(); }
};

// A heap part of the hand-built tree below.
struct Plain {
  virtual ~Plain() = default;
};

constexpr int kSizes[] = {1000, 10000, 100000};

void Sizes(benchmark::internal::Benchmark* b) {
  for (int n : kSizes) b->Arg(n);
}

// ---- the frame loop -----------------------------------------------------------------------

struct Behaviours {
  testing::Sim sim;
  std::vector<Behaviour*> objects;
  explicit Behaviours(int n) {
    for (int i = 0; i < n; ++i) objects.push_back(GameObject::Create("B")->AddComponent<Empty>());
    sim.Frames(1);
  }
  void Frame() { sim.rt().Step(); }
  void Plain() {
    for (Behaviour* o : objects) o->Update();
  }
};

void BM_FrameLoop(benchmark::State& state) {
  Behaviours scene(static_cast<int>(state.range(0)));
  for (auto _ : state) scene.Frame();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameLoop)->Apply(Sizes);

// The same behaviours called by a plain loop of virtual calls: the floor of the frame loop.
void BM_PlainVirtualLoop(benchmark::State& state) {
  Behaviours scene(static_cast<int>(state.range(0)));
  for (auto _ : state) scene.Plain();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainVirtualLoop)->Apply(Sizes);

void BM_Ratio_FrameLoopOverPlainLoop(benchmark::State& state) {
  Behaviours scene(static_cast<int>(state.range(0)));
  int rounds = static_cast<int>(2000000 / state.range(0)) + 1;
  Ratio(state, "frame_over_plain", [&] { scene.Frame(); }, [&] { scene.Plain(); }, rounds);
}
BENCHMARK(BM_Ratio_FrameLoopOverPlainLoop)->Apply(Sizes);

// ---- waiting routines and delayed calls ---------------------------------------------------

// `n` behaviours, each with one routine waiting a long time, or one delayed call far ahead.
struct Waiting {
  testing::Sim sim;
  Waiting(int n, bool routines) {
    for (int i = 0; i < n; ++i) {
      auto* s = GameObject::Create("S")->AddComponent<Sleeper>();
      if (routines)
        s->StartCoroutine(s->Wait());
      else
        s->Invoke("Tick", 1e6f);
    }
    sim.Frames(1);
  }
  void Frame() { sim.rt().Step(); }
};

void BM_EmptyFrame(benchmark::State& state) {
  Waiting scene(0, true);
  for (auto _ : state) scene.Frame();
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWithWaitingRoutines(benchmark::State& state) {
  Waiting scene(static_cast<int>(state.range(0)), true);
  for (auto _ : state) scene.Frame();
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Apply(Sizes);

void BM_FrameWithWaitingDelayedCalls(benchmark::State& state) {
  Waiting scene(static_cast<int>(state.range(0)), false);
  for (auto _ : state) scene.Frame();
}
BENCHMARK(BM_FrameWithWaitingDelayedCalls)->Apply(Sizes);

// Frames of one game, first with 1,000 routines (or calls) waiting, then with `n` waiting (the
// first 1,000 and more); each phase's figure is its fastest of ten runs of 20 frames.
void RatioWaiting(benchmark::State& state, bool routines) {
  int n = static_cast<int>(state.range(0));
  testing::Sim sim;
  auto add = [&] {
    auto* s = GameObject::Create("S")->AddComponent<Sleeper>();
    if (routines)
      s->StartCoroutine(s->Wait());
    else
      s->Invoke("Tick", 1e6f);
  };
  auto time = [&] {
    double best = 1e9;
    for (int run = 0; run < 10; ++run) {
      auto t0 = Clock::now();
      for (int k = 0; k < 20; ++k) sim.rt().Step();
      best = std::min(best, std::chrono::duration<double>(Clock::now() - t0).count());
    }
    return best;
  };
  double few = 0, many = 0;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) add();
    sim.Frames(1);
    few = time();
    for (int i = 1000; i < n; ++i) add();
    sim.Frames(1);
    many = time();
  }
  state.counters["many_over_1000"] = few > 0 ? many / few : 0;
}

void BM_Ratio_WaitingRoutinesOver1000(benchmark::State& state) { RatioWaiting(state, true); }
BENCHMARK(BM_Ratio_WaitingRoutinesOver1000)->Arg(10000)->Arg(100000)->Iterations(1);

void BM_Ratio_WaitingDelayedCallsOver1000(benchmark::State& state) { RatioWaiting(state, false); }
BENCHMARK(BM_Ratio_WaitingDelayedCallsOver1000)->Arg(10000)->Arg(100000)->Iterations(1);

// ---- look-up and messages -----------------------------------------------------------------

struct Lookup {
  testing::Sim sim;
  GameObject* go;
  Behaviour* called = nullptr;
  Lookup() {
    called = GameObject::Create("C")->AddComponent<Called>();
    go = GameObject::Create("T");
    go->AddComponent<Filler<0>>();
    go->AddComponent<Filler<1>>();
    go->AddComponent<Filler<2>>();
    go->AddComponent<Filler<3>>();
    go->AddComponent<Filler<4>>();
    go->AddComponent<Target>();
    go->AddComponent<Wanted>();
    sim.Frames(1);
  }
  void Get() { benchmark::DoNotOptimize(go->GetComponent<Wanted>()); }
  void Send() { go->SendMessage("Hit", 1.0f); }
  void Call() {
    Behaviour* p = called;
    benchmark::DoNotOptimize(p);
    p->Update();
  }
};

void BM_DirectVirtualCall(benchmark::State& state) {
  Lookup s;
  for (auto _ : state) s.Call();
}
BENCHMARK(BM_DirectVirtualCall);

void BM_GetComponentOfEight(benchmark::State& state) {
  Lookup s;
  for (auto _ : state) s.Get();
}
BENCHMARK(BM_GetComponentOfEight);

void BM_SendMessageOfEight(benchmark::State& state) {
  Lookup s;
  for (auto _ : state) s.Send();
}
BENCHMARK(BM_SendMessageOfEight);

void BM_Ratio_GetComponentOverVirtualCall(benchmark::State& state) {
  Lookup s;
  Ratio(state, "getcomponent_over_call", [&] { s.Get(); }, [&] { s.Call(); }, 10000);
}
BENCHMARK(BM_Ratio_GetComponentOverVirtualCall);

void BM_Ratio_SendMessageOverVirtualCall(benchmark::State& state) {
  Lookup s;
  Ratio(state, "sendmessage_over_call", [&] { s.Send(); }, [&] { s.Call(); }, 10000);
}
BENCHMARK(BM_Ratio_SendMessageOverVirtualCall);

// ---- delayed calls ------------------------------------------------------------------------

// 100 delayed calls made and run each frame, against the same frame with the calls made directly.
void BM_Ratio_DelayedCallsOverDirectCalls(benchmark::State& state) {
  testing::Sim sim;
  auto* t = GameObject::Create("T")->AddComponent<Target>();
  sim.Frames(1);
  Ratio(
      state, "delayed_over_direct",
      [&] {
        for (int i = 0; i < 100; ++i) t->Invoke("Tick", 0);
        sim.rt().Step();
      },
      [&] {
        for (int i = 0; i < 100; ++i) t->Tick();
        sim.rt().Step();
      },
      100);
  benchmark::DoNotOptimize(t->hits);
}
BENCHMARK(BM_Ratio_DelayedCallsOverDirectCalls);

// ---- building a scene ---------------------------------------------------------------------

constexpr int kRoots = 1000;
constexpr int kBuilt = 2 * kRoots;  // every root has one child

void BuildBig() {
  for (int i = 0; i < kRoots; ++i) {
    GameObject* go = GameObject::Create("Obj");
    go->AddComponent<Target>();
    GameObject::Create("Child", go->transform());
  }
}

// What a hand-made tree of the same shape costs: a named node with a list of heap parts.
struct Node {
  std::string name;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Plain>> parts;
};

void BuildByHand(std::vector<std::unique_ptr<Node>>& out) {
  out.clear();
  for (int i = 0; i < kRoots; ++i) {
    auto root = std::make_unique<Node>();
    root->name = "Obj";
    root->parts.push_back(std::make_unique<Plain>());
    root->parts.push_back(std::make_unique<Plain>());
    auto child = std::make_unique<Node>();
    child->name = "Child";
    child->parts.push_back(std::make_unique<Plain>());
    root->children.push_back(std::move(child));
    out.push_back(std::move(root));
  }
}

void BM_BuildScene2000Objects(benchmark::State& state) {
  testing::Sim sim;
  sim.rt().RegisterScene("Big", BuildBig);
  for (auto _ : state) sim.rt().LoadNow("Big");
  state.SetItemsProcessed(state.iterations() * kBuilt);
}
BENCHMARK(BM_BuildScene2000Objects);

void BM_BuildTreeByHand2000Nodes(benchmark::State& state) {
  std::vector<std::unique_ptr<Node>> tree;
  for (auto _ : state) BuildByHand(tree);
  state.SetItemsProcessed(state.iterations() * kBuilt);
}
BENCHMARK(BM_BuildTreeByHand2000Nodes);

void BM_Ratio_BuildSceneOverByHand(benchmark::State& state) {
  testing::Sim sim;
  sim.rt().RegisterScene("Big", BuildBig);
  std::vector<std::unique_ptr<Node>> tree;
  Ratio(state, "scene_over_hand", [&] { sim.rt().LoadNow("Big"); }, [&] { BuildByHand(tree); }, 5);
}
BENCHMARK(BM_Ratio_BuildSceneOverByHand);

// ---- world poses up a deep chain ----------------------------------------------------------

// A bone chain twelve deep, as in the arena's zombies; the world pose of its end is read the way
// the physics reads a sensor on a hand: position, rotation, scale and a point of the collider.
struct Chain {
  testing::Sim sim;
  std::vector<Transform*> bones;
  Chain() {
    Transform* under = nullptr;
    for (int i = 0; i < 12; ++i) {
      Transform* t = GameObject::Create("Bone", under)->transform();
      t->SetLocalPosition(Vector3(0.1f, 0.3f, 0.02f * static_cast<float>(i)));
      t->SetLocalEulerAngles(Vector3(5, 10.0f + static_cast<float>(i), -3));
      t->SetLocalScale(Vector3(1, 1.01f, 1));
      bones.push_back(t);
      under = t;
    }
  }
  Transform& end() { return *bones.back(); }
  float Read() {
    Transform& t = end();
    return t.position().x + t.rotation().w + t.lossyScale().y + t.TransformPoint(Vector3(0, 0.1f, 0)).z;
  }
  // The same four reads by the formulas, walked from the local poses every time.
  static Vector3 Point(const Transform& t, const Vector3& p) {
    Vector3 q = t.localRotation() * Vector3::Scale(t.localScale(), p) + t.localPosition();
    return t.parent() ? Point(*t.parent(), q) : q;
  }
  static Quaternion Rotation(const Transform& t) {
    return t.parent() ? Rotation(*t.parent()) * t.localRotation() : t.localRotation();
  }
  static Vector3 Scale(const Transform& t) {
    return t.parent() ? Vector3::Scale(Scale(*t.parent()), t.localScale()) : t.localScale();
  }
  float Walk() {
    Transform& t = end();
    return Point(*t.parent(), t.localPosition()).x + Rotation(t).w + Scale(t).y + Point(t, Vector3(0, 0.1f, 0)).z;
  }
  // Moves the root, as a body's step does, so that the next read starts afresh.
  void Move() { bones[0]->SetLocalPosition(bones[0]->localPosition() + Vector3(0.001f, 0, 0)); }
};

// Reads of a pose that has not changed against the formulas walked each time.
void BM_Ratio_DeepChainReadOverWalk(benchmark::State& state) {
  Chain chain;
  Ratio(state, "read_over_walk", [&] { benchmark::DoNotOptimize(chain.Read()); },
        [&] { benchmark::DoNotOptimize(chain.Walk()); }, 10000);
}
BENCHMARK(BM_Ratio_DeepChainReadOverWalk);

// A move of the root and two reads of the end (before and after a physics step, say) against
// the move and two walks.
void BM_Ratio_DeepChainMoveAndReadOverWalk(benchmark::State& state) {
  Chain chain;
  Ratio(
      state, "move_read_over_walk",
      [&] {
        chain.Move();
        benchmark::DoNotOptimize(chain.Read());
        benchmark::ClobberMemory();
        benchmark::DoNotOptimize(chain.Read());
      },
      [&] {
        chain.Move();
        benchmark::DoNotOptimize(chain.Walk());
        benchmark::ClobberMemory();
        benchmark::DoNotOptimize(chain.Walk());
      },
      10000);
}
BENCHMARK(BM_Ratio_DeepChainMoveAndReadOverWalk);

}  // namespace

BENCHMARK_MAIN();
