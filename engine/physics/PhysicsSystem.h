#pragma once
// The physics subsystem of a runtime: the 3D world (Bullet), the 2D world (Box2D) and the
// navigation (Recast/Detour), and the settings that outlive scene loads. At every fixed step
// it pushes transforms moved by game code into the bodies, steps both worlds, writes dynamic
// bodies back into their transforms and raises the contact events; after every frame step it
// moves the navigation agents. Components reach it through Instance().
#include <cstdint>
#include <memory>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/physics/NavMesh.h"
#include "engine/scene/Runtime.h"

namespace engine {

namespace detail {
class World3D;
class World2D;
class NavWorld;
}  // namespace detail

// A symmetric 32 x 32 table of which layers collide; all do at first.
struct LayerMatrix {
  uint32_t rows[32];
  LayerMatrix() {
    for (auto& r : rows) r = ~0u;
  }
  bool Collide(int a, int b) const { return (rows[a & 31] >> (b & 31)) & 1u; }
  void Set(int a, int b, bool collide);
};

struct PhysicsSettings {
  Vector3 gravity{0, -9.81f, 0};
  float bounceThreshold = 2;
  bool queriesHitTriggers = true;
  LayerMatrix layers;
};

struct Physics2DSettings {
  Vector2 gravity{0, -9.81f};
  bool queriesHitTriggers = true;
  bool queriesStartInColliders = true;
  LayerMatrix layers;
};

class PhysicsSystem final : public Subsystem {
 public:
  PhysicsSystem();
  ~PhysicsSystem() override;

  // The subsystem of the current runtime, made on first use.
  static PhysicsSystem& Instance();

  void FixedStep(float step) override;
  void AfterFrameStep() override;
  void SceneLoaded() override;

  PhysicsSettings settings;
  Physics2DSettings settings2D;
  NavMeshBuildSettings navSettings;

  // Made on first use.
  detail::World3D& world3D();
  detail::World2D& world2D();
  detail::NavWorld& nav();
  bool hasWorld3D() const { return w3_ != nullptr; }

  // For benchmarks: with timing on, the wall-clock seconds spent inside Bullet's own step are
  // summed (nothing of the game reads them, and nothing is timed with it off).
  void TimeBulletSteps(bool on);
  double bulletStepSeconds() const;
  bool hasWorld2D() const { return w2_ != nullptr; }

 private:
  std::unique_ptr<detail::World3D> w3_;
  std::unique_ptr<detail::World2D> w2_;
  std::unique_ptr<detail::NavWorld> nav_;
};

}  // namespace engine
