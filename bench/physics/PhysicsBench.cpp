// Physics through the engine against the same work done with Bullet and Box2D directly:
// 3D ray queries among 1,000 static boxes, one 3D step and one 2D step of 1,000 and 10,000
// resting boxes (100,000 would take minutes to settle on either side, so it is left out), and the
// 3D step of 1,000 with 100 sensors beside it. The Ratio benchmarks run both sides in turn and
// report engine time / library time.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/testing/Sim.h"

using namespace engine;

namespace {

// Simulated seconds per step. The engine, Bullet and Box2D scenes all advance by this value, so
// one timed Step means the same span of time on each side.
constexpr float kStep = 0.02f;

// ---- the scenes, described once -----------------------------------------------------------

struct Ray3 {
  // The direction has unit length; BulletRays::Cast relies on that when it multiplies it by 100 to
  // get the end point.
  Vector3 origin, direction;
};

// A 10 x 10 x 10 grid with centres 4 apart, from 0 to 36 on each axis. Rays() draws its origins
// from the same 0 to 36 range, so rays start inside the field.
std::vector<Vector3> BoxField() {
  std::vector<Vector3> out;
  for (int x = 0; x < 10; ++x)
    for (int y = 0; y < 10; ++y)
      for (int z = 0; z < 10; ++z) out.emplace_back(x * 4.0f, y * 4.0f, z * 4.0f);
  return out;
}

// The seed is fixed, so the engine and Bullet scenes get the same list and their timings compare
// like with like.
std::vector<Ray3> Rays() {
  std::vector<Ray3> out;
  uint32_t s = 12345;
  auto next = [&] {
    s = s * 1664525u + 1013904223u;
    // Dropping the low 8 bits leaves a 24-bit integer, which a float holds exactly; dividing by
    // 2^24 gives a value from 0 up to but not including 1.
    return static_cast<float>(s >> 8) / 16777216.0f;
  };
  // The count must stay 1024, because both Cast methods wrap their index with the mask 1023.
  for (int i = 0; i < 1024; ++i) {
    Vector3 o(next() * 36, next() * 36, next() * 36);
    Vector3 d = Vector3(next() - 0.5f, next() - 0.5f, next() - 0.5f).normalized();
    out.push_back({o, d});
  }
  return out;
}

// `n` boxes resting in two layers on a ground slab; the second layer is shifted so that each of
// its boxes lies on two below.
std::vector<Vector3> Pile(int n) {
  std::vector<Vector3> out;
  // The smallest square side whose two layers hold n boxes. For n = 1000, 22 gives 968 and is too
  // few, so side is 23 (1058 places): 529 boxes go in the lower layer and the remaining 471 in the
  // upper.
  int side = 1;
  while (2 * side * side < n) ++side;
  for (int layer = 0; layer < 2; ++layer)
    for (int x = 0; x < side; ++x)
      for (int z = 0; z < side && static_cast<int>(out.size()) < n; ++z)
        out.emplace_back(x * 1.5f + layer * 0.3f, 0.5f + layer * 1.05f, z * 1.5f);
  return out;
}

// Side length for the ground and the sensor paths. It repeats the side search of Pile and must
// change with it: 1000 boxes give 23 * 1.5 + 4 = 38.5, and 10,000 give 71 * 1.5 + 4 = 110.5.
float PileExtent(int n) {
  int side = 1;
  while (2 * side * side < n) ++side;
  return side * 1.5f + 4;
}

// ---- the engine side ----------------------------------------------------------------------

struct EngineRays {
  // Declared first, so the simulation exists before the constructor creates objects and is
  // destroyed after the other members.
  testing::Sim sim;
  std::vector<Ray3> rays = Rays();
  EngineRays() {
    for (const Vector3& p : BoxField()) {
      GameObject* go = GameObject::Create("Box");
      go->transform()->SetPosition(p);
      go->AddComponent<BoxCollider>();
    }
    sim.Frames(1);
  }
  // The mask lets a caller pass an ever-growing counter: index 1025 casts ray 1 again. The reach
  // of 100 exceeds the field's diagonal of about 62, and matches the Bullet side.
  int Cast(size_t i) {
    const Ray3& r = rays[i & 1023];
    RaycastHit hit;
    return Physics::Raycast(r.origin, r.direction, &hit, 100) ? 1 : 0;
  }
};

struct EngineStep3D {
  testing::Sim sim;
  PhysicsSystem* physics;
  explicit EngineStep3D(int n) {
    float e = PileExtent(n);
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition(Vector3(e / 2, -0.5f, e / 2));
    // Full size here, half extents in BulletStep: e + 10 corresponds to e / 2 + 5 there. With a
    // height of 1 and its centre at -0.5, the slab's top lies at y = 0.
    ground->AddComponent<BoxCollider>()->size = Vector3(e + 10, 1, e + 10);
    for (const Vector3& p : Pile(n)) {
      GameObject* go = GameObject::Create("Body");
      go->transform()->SetPosition(p);
      go->AddComponent<BoxCollider>();
      // Counterpart of DISABLE_DEACTIVATION in BulletWorld::AddBody. A resting pile that fell
      // asleep would leave almost nothing to measure, so the sleep settings of both sides belong
      // together.
      go->AddComponent<Rigidbody>()->sleepThreshold = 0;
    }
    physics = &PhysicsSystem::Instance();
    // One simulated second (50 * 0.02) passes untimed, so the measured steps see a pile that has
    // already made contact instead of its first drop.
    for (int i = 0; i < 50; ++i) physics->FixedStep(kStep);
  }
  void Step() { physics->FixedStep(kStep); }
};

// The 3D pile with sensors that nobody listens on, each on a kinematic body of its own, swept
// through the boxes every step: the physics still looks for what they touch.
struct EngineSensorStep3D : EngineStep3D {
  std::vector<Transform*> sensors;
  int step = 0;
  // The base constructor has already settled the pile when the sensors are added, so they take no
  // part in those 50 steps.
  EngineSensorStep3D(int n, int count) : EngineStep3D(n) {
    for (int i = 0; i < count; ++i) {
      GameObject* go = GameObject::Create("Sensor");
      go->AddComponent<Rigidbody>()->isKinematic = true;
      auto* s = go->AddComponent<SphereCollider>();
      s->isTrigger = true;
      s->radius = 0.8f;
      sensors.push_back(go->transform());
    }
    Place();
  }
  void Place() {
    // Fixed to the 1000-box pile, the size its benchmark passes, and not taken from n. With e =
    // 38.5 the sensor centres sweep from 3.85 to 34.65 in x and z.
    float e = PileExtent(1000);
    for (size_t i = 0; i < sensors.size(); ++i) {
      // Sensors are spread by 0.37 rad each and advance 0.05 rad per step. The factor 1.3 on the
      // cosine below keeps the path from being a plain circle. At height 1 and radius 0.8 a sensor
      // spans y from 0.2 to 1.8, which reaches into both layers.
      float a = static_cast<float>(i) * 0.37f + static_cast<float>(step) * 0.05f;
      sensors[i]->SetPosition(Vector3(e / 2 + std::sin(a) * e * 0.4f, 1, e / 2 + std::cos(a * 1.3f) * e * 0.4f));
    }
  }
  // Hides the base Step and is not virtual, so it must be called through this type; through an
  // EngineStep3D reference the sensors would stand still. The cost of moving the sensors is part
  // of the timed step.
  void Step() {
    ++step;
    Place();
    EngineStep3D::Step();
  }
};

struct EngineStep2D {
  testing::Sim sim;
  PhysicsSystem* physics;
  explicit EngineStep2D(int n) {
    float e = PileExtent(n);
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition(Vector3(e / 2, -0.5f, 0));
    ground->AddComponent<BoxCollider2D>()->size = Vector2(e * 2 + 60, 1);
    for (const Vector3& p : Pile(n)) {
      GameObject* go = GameObject::Create("Body");
      // Folds the pile's depth into the plane: a row at z = 1.5 moves 0.015 sideways and 1.575 up.
      // Box2DStep uses the same formula, and the two must stay equal for the ratio to mean
      // anything.
      go->transform()->SetPosition(Vector3(p.x + p.z * 0.01f, p.y + p.z * 1.05f, 0));
      go->AddComponent<BoxCollider2D>();
      go->AddComponent<Rigidbody2D>()->sleepMode = RigidbodySleepMode2D::NeverSleep;
    }
    physics = &PhysicsSystem::Instance();
    for (int i = 0; i < 50; ++i) physics->FixedStep(kStep);
  }
  void Step() { physics->FixedStep(kStep); }
};

// ---- the library side ---------------------------------------------------------------------

struct BulletWorld {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  // The collision objects hold raw pointers to these shapes. Declaring shapes before objects means
  // the objects are destroyed first.
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  BulletWorld() { world.setGravity(btVector3(0, -9.81f, 0)); }
  // Members declared after the world are freed before it, so the objects are taken out here;
  // otherwise the world's destructor would reach into freed objects.
  ~BulletWorld() {
    for (auto& o : objects) world.removeCollisionObject(o.get());
  }
  // Takes half extents, unlike the engine's collider size. A plain btCollisionObject is static by
  // default, so it needs no mass.
  void AddStatic(const btVector3& pos, const btVector3& half) {
    shapes.push_back(std::make_unique<btBoxShape>(half));
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(shapes.back().get());
    o->setWorldTransform(btTransform(btQuaternion::getIdentity(), pos));
    world.addCollisionObject(o.get());
    objects.push_back(std::move(o));
  }
  void AddBody(const btVector3& pos) {
    shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)));
    btVector3 inertia;
    // Without this the body would be given zero inertia, which Bullet treats as unable to rotate.
    shapes.back()->calculateLocalInertia(1, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shapes.back().get(), inertia);
    auto b = std::make_unique<btRigidBody>(info);
    // There is no motion state to supply a start pose, so the transform is set directly, and
    // before addRigidBody, which enters the body in the broadphase at its current place.
    b->setWorldTransform(btTransform(btQuaternion::getIdentity(), pos));
    b->setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(b.get());
    objects.push_back(std::move(b));
  }
};

struct BulletRays {
  BulletWorld w;
  std::vector<Ray3> rays = Rays();
  BulletRays() {
    for (const Vector3& p : BoxField()) w.AddStatic(btVector3(p.x, p.y, p.z), btVector3(0.5f, 0.5f, 0.5f));
    w.world.updateAabbs();
  }
  int Cast(size_t i) {
    const Ray3& r = rays[i & 1023];
    btVector3 from(r.origin.x, r.origin.y, r.origin.z);
    // Bullet takes two end points instead of a direction and a distance; 100 is the same reach as
    // in EngineRays::Cast.
    btVector3 to = from + btVector3(r.direction.x, r.direction.y, r.direction.z) * 100;
    btCollisionWorld::ClosestRayResultCallback cb(from, to);
    w.world.rayTest(from, to, cb);
    return cb.hasHit() ? 1 : 0;
  }
};

struct BulletStep {
  BulletWorld w;
  explicit BulletStep(int n) {
    float e = PileExtent(n);
    w.AddStatic(btVector3(e / 2, -0.5f, e / 2), btVector3(e / 2 + 5, 0.5f, e / 2 + 5));
    for (const Vector3& p : Pile(n)) w.AddBody(btVector3(p.x, p.y, p.z));
    for (int i = 0; i < 50; ++i) Step();
  }
  // With zero substeps allowed, Bullet advances by exactly the time passed in, as one step, with
  // no accumulator or interpolation. Each call is therefore one full step, like FixedStep on the
  // engine side.
  void Step() { w.world.stepSimulation(kStep, 0, kStep); }
};

struct Box2DStep {
  b2World world{b2Vec2(0, -9.81f)};
  explicit Box2DStep(int n) {
    float e = PileExtent(n);
    b2BodyDef gd;
    gd.position.Set(e / 2, -0.5f);
    b2PolygonShape ground;
    // Half extents again: e + 30 by 0.5 equals the engine's full size of e * 2 + 60 by 1.
    ground.SetAsBox(e + 30, 0.5f);
    world.CreateBody(&gd)->CreateFixture(&ground, 0);
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    for (const Vector3& p : Pile(n)) {
      b2BodyDef bd;
      bd.type = b2_dynamicBody;
      bd.position.Set(p.x + p.z * 0.01f, p.y + p.z * 1.05f);
      bd.allowSleep = false;
      // CreateFixture clones the shape, so one local polygon serves all the boxes. Density 1 on a
      // 1 x 1 box gives a mass of 1.
      world.CreateBody(&bd)->CreateFixture(&box, 1);
    }
    for (int i = 0; i < 50; ++i) Step();
  }
  // 8 velocity and 3 position iterations; changing them changes the work that the engine is
  // compared against.
  void Step() { world.Step(kStep, 8, 3); }
};

// ---- benchmarks ---------------------------------------------------------------------------

void BM_Raycast3D_Engine(benchmark::State& state) {
  EngineRays scene;
  size_t i = 0;
  int hits = 0;
  for (auto _ : state) hits += scene.Cast(i++);
  // Using the sum keeps the compiler from discarding the casts as unused work.
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_Raycast3D_Engine);

void BM_Raycast3D_Bullet(benchmark::State& state) {
  BulletRays scene;
  size_t i = 0;
  int hits = 0;
  for (auto _ : state) hits += scene.Cast(i++);
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_Raycast3D_Bullet);

// Shared by the step benchmarks so that engine, library and ratio runs report the same pile sizes;
// the argument arrives as state.range(0).
void Sizes(benchmark::internal::Benchmark* b) { b->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond); }

void BM_Step3D_Engine(benchmark::State& state) {
  EngineStep3D scene(static_cast<int>(state.range(0)));
  for (auto _ : state) scene.Step();
}
BENCHMARK(BM_Step3D_Engine)->Apply(Sizes);

void BM_Step3D_Bullet(benchmark::State& state) {
  BulletStep scene(static_cast<int>(state.range(0)));
  for (auto _ : state) scene.Step();
}
BENCHMARK(BM_Step3D_Bullet)->Apply(Sizes);

// Beside BM_Step3D_Engine/1000: the same pile with 100 sensors sweeping through it.
void BM_Step3D_Engine1000With100Sensors(benchmark::State& state) {
  EngineSensorStep3D scene(1000, 100);
  for (auto _ : state) scene.Step();
}
BENCHMARK(BM_Step3D_Engine1000With100Sensors)->Unit(benchmark::kMillisecond);

void BM_Step2D_Engine(benchmark::State& state) {
  EngineStep2D scene(static_cast<int>(state.range(0)));
  for (auto _ : state) scene.Step();
}
BENCHMARK(BM_Step2D_Engine)->Apply(Sizes);

void BM_Step2D_Box2D(benchmark::State& state) {
  Box2DStep scene(static_cast<int>(state.range(0)));
  for (auto _ : state) scene.Step();
}
BENCHMARK(BM_Step2D_Box2D)->Apply(Sizes);

// Runs `rounds` of each side alternately and reports engine / library. The steps alternate one
// by one, so that a change in the machine's load falls on both sides alike.
template <class E, class L>
void Ratio(benchmark::State& state, E& engineWork, L& libraryWork, int rounds) {
  using Clock = std::chrono::steady_clock;
  // Totals over all iterations, so the result is a ratio of sums, not a mean of ratios: 2 ms
  // against 1 ms and then 4 ms against 3 ms give 6 / 4 = 1.5. The time the benchmark itself
  // reports covers both sides together.
  double engine = 0, library = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    for (int i = 0; i < rounds; ++i) engineWork(i);
    auto t1 = Clock::now();
    for (int i = 0; i < rounds; ++i) libraryWork(i);
    auto t2 = Clock::now();
    engine += std::chrono::duration<double>(t1 - t0).count();
    library += std::chrono::duration<double>(t2 - t1).count();
  }
  state.counters["engine_over_library"] = library > 0 ? engine / library : 0;
}

void BM_Ratio_Raycast3D(benchmark::State& state) {
  EngineRays engine;
  BulletRays library;
  int hits = 0;
  auto e = [&](int i) { hits += engine.Cast(static_cast<size_t>(i)); };
  auto l = [&](int i) { hits += library.Cast(static_cast<size_t>(i)); };
  // 1024 rounds cast each ray once per side in an iteration, and make the timed span long compared
  // with the two clock reads around it.
  Ratio(state, e, l, 1024);
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_Ratio_Raycast3D)->Unit(benchmark::kMillisecond);

void BM_Ratio_Step3D(benchmark::State& state) {
  EngineStep3D engine(static_cast<int>(state.range(0)));
  BulletStep library(static_cast<int>(state.range(0)));
  auto e = [&](int) { engine.Step(); };
  auto l = [&](int) { library.Step(); };
  // A single step is long enough to time alone, and one round gives the finest alternation between
  // the two piles, which both stay alive for the whole run.
  Ratio(state, e, l, 1);
}
BENCHMARK(BM_Ratio_Step3D)->Apply(Sizes);

void BM_Ratio_Step2D(benchmark::State& state) {
  EngineStep2D engine(static_cast<int>(state.range(0)));
  Box2DStep library(static_cast<int>(state.range(0)));
  auto e = [&](int) { engine.Step(); };
  auto l = [&](int) { library.Step(); };
  Ratio(state, e, l, 1);
}
BENCHMARK(BM_Ratio_Step2D)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
