/*
 * Owns the two physics worlds and the navigation, creates each on first demand from its settings,
 * and passes the runtime's step and scene-load calls on to those that exist. A cache of the
 * current runtime's system serves Instance().
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/physics/detail/NavWorld.h"
#include "engine/physics/detail/World2D.h"
#include "engine/physics/detail/World3D.h"

namespace engine {
namespace {

// The last subsystem found, so that queries skip the runtime's look-up by type.
struct Cache {
  Runtime* runtime = nullptr;
  PhysicsSystem* system = nullptr;
} gCache;

}  // namespace

void LayerMatrix::Set(int a, int b, bool collide) {
  // Indices wrap to 0-31, and both rows are written to keep the table symmetric.
  a &= 31;
  b &= 31;
  if (collide) {
    rows[a] |= 1u << b;
    rows[b] |= 1u << a;
  } else {
    rows[a] &= ~(1u << b);
    rows[b] &= ~(1u << a);
  }
}

PhysicsSystem::PhysicsSystem() = default;

PhysicsSystem::~PhysicsSystem() {
  // Otherwise Instance() could return a destroyed system.
  if (gCache.system == this) gCache = {};
  nav_.reset();
  w2_.reset();
  w3_.reset();
}

PhysicsSystem& PhysicsSystem::Instance() {
  Runtime& rt = Runtime::Current();
  // A change of current runtime misses the cache and looks the system up again.
  if (gCache.runtime == &rt && gCache.system) return *gCache.system;
  PhysicsSystem& system = rt.Get<PhysicsSystem>();
  gCache = {&rt, &system};
  return system;
}

detail::World3D& PhysicsSystem::world3D() {
  if (!w3_) w3_ = std::make_unique<detail::World3D>(settings);
  return *w3_;
}

detail::World2D& PhysicsSystem::world2D() {
  if (!w2_) w2_ = std::make_unique<detail::World2D>(settings2D);
  return *w2_;
}

detail::NavWorld& PhysicsSystem::nav() {
  if (!nav_) nav_ = std::make_unique<detail::NavWorld>(navSettings);
  return *nav_;
}

void PhysicsSystem::TimeBulletSteps(bool on) { world3D().timeSteps = on; }

double PhysicsSystem::bulletStepSeconds() const { return w3_ ? w3_->stepSeconds : 0; }

void PhysicsSystem::FixedStep(float step) {
  // Worlds nobody has used cost nothing.
  if (w3_) w3_->Step(step);
  if (w2_) w2_->Step(step);
}

void PhysicsSystem::AfterFrameStep() {
  if (nav_) nav_->Step(Time::deltaTime());
}

void PhysicsSystem::SceneLoaded() {
  if (w3_) w3_->Flush();
  // Creates the navigation if needed, so a mesh build is tried at every scene load.
  nav().Build(true);
}

}  // namespace engine
