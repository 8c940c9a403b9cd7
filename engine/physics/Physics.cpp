/*
 * Turns the static 3D calls of game code into calls on the current runtime's world or into changes
 * of its settings. Queries resolve the trigger choice, shape their arguments and hand them to the
 * one World3D, so the overloads differ only in how they unpack a ray or pass on the hit. Setters
 * store the value first and then tell the world, if there is one. Settings belong to PhysicsSystem
 * and can be read or changed before any world exists.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/detail/World3D.h"

namespace engine {
namespace {

// Creates the world when there is none, so even a first query or IgnoreCollision brings it into
// being.
detail::World3D& World() { return PhysicsSystem::Instance().world3D(); }

// The global setting counts only for UseGlobal. With queriesHitTriggers false, Collide still gives
// true, and any value other than these two gives false.
bool HitTriggers(QueryTriggerInteraction q) {
  if (q == QueryTriggerInteraction::UseGlobal) return PhysicsSystem::Instance().settings.queriesHitTriggers;
  return q == QueryTriggerInteraction::Collide;
}

}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
                      int layerMask, QTI triggers) {
  return World().Raycast(origin, direction, maxDistance, layerMask, HitTriggers(triggers), hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QTI triggers) {
  // The null hit asks for the yes-or-no answer alone.
  return World().Raycast(origin, direction, maxDistance, layerMask, HitTriggers(triggers), nullptr);
}

bool Physics::Raycast(const Ray& ray, RaycastHit* hit, float maxDistance, int layerMask, QTI triggers) {
  return World().Raycast(ray.origin, ray.direction, maxDistance, layerMask, HitTriggers(triggers), hit);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QTI triggers) {
  return World().Raycast(ray.origin, ray.direction, maxDistance, layerMask, HitTriggers(triggers), nullptr);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QTI triggers) {
  return World().RaycastAll(origin, direction, maxDistance, layerMask, HitTriggers(triggers));
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, QTI triggers) {
  return World().RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, HitTriggers(triggers));
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit* hit,
                         float maxDistance, int layerMask, QTI triggers) {
  // The last two arguments are the two ways to get results: one nearest hit here, or a list to
  // fill in SphereCastAll.
  return World().SphereCast(origin, radius, direction, maxDistance, layerMask, HitTriggers(triggers), hit, nullptr);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit* hit, float maxDistance, int layerMask,
                         QTI triggers) {
  return World().SphereCast(ray.origin, radius, ray.direction, maxDistance, layerMask, HitTriggers(triggers), hit,
                            nullptr);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int layerMask, QTI triggers) {
  std::vector<RaycastHit> all;
  // The return value is dropped because an empty list already says that nothing was met.
  World().SphereCast(origin, radius, direction, maxDistance, layerMask, HitTriggers(triggers), nullptr, &all);
  return all;
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit* hit, int layerMask, QTI triggers) {
  // The segment becomes a ray with its own length as the limit: from (0, 0, 0) to (3, 0, 4), d is
  // (3, 0, 4) and the distance 5. Without that limit, colliders beyond end would count.
  Vector3 d = end - start;
  return World().Raycast(start, d, d.magnitude(), layerMask, HitTriggers(triggers), hit);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask, QTI triggers) {
  // A zero or negative radius becomes 0.0001, so the shape never degenerates and the query acts
  // almost as a point test.
  btSphereShape sphere(std::max(radius, 1e-4f));
  return World().Overlap(sphere, btTransform(btQuaternion::getIdentity(), detail::Bt(position)), layerMask,
                         HitTriggers(triggers), false);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask, QTI triggers) {
  // The floor works per axis: half extents (1, 0, 2) become (1, 0.0001, 2), which keeps a flat box
  // usable as a thin plate.
  btBoxShape box(detail::Bt(Vector3::Max(halfExtents, Vector3(1e-4f, 1e-4f, 1e-4f))));
  // Bullet gives a box a collision margin by default. Setting it to zero leaves the full half
  // extents to the box proper, with no rounding allowance that would matter for very thin boxes.
  box.setMargin(0);
  return World().Overlap(box, btTransform(detail::Bt(orientation), detail::Bt(center)), layerMask,
                         HitTriggers(triggers), false);
}

bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask, QTI triggers) {
  btSphereShape sphere(std::max(radius, 1e-4f));
  // Passes true where the list queries pass false: one collider is enough here, as only emptiness
  // is tested.
  return !World()
              .Overlap(sphere, btTransform(btQuaternion::getIdentity(), detail::Bt(position)), layerMask,
                       HitTriggers(triggers), true)
              .empty();
}

void Physics::SyncTransforms() { World().SyncTransforms(); }

Vector3 Physics::gravity() { return PhysicsSystem::Instance().settings.gravity; }

void Physics::SetGravity(const Vector3& g) {
  auto& physics = PhysicsSystem::Instance();
  physics.settings.gravity = g;
  // Asking hasWorld3D first avoids creating a world just to notify it; one made later is
  // constructed from these same settings.
  if (physics.hasWorld3D()) physics.world3D().SettingsChanged();
}

float Physics::bounceThreshold() { return PhysicsSystem::Instance().settings.bounceThreshold; }

void Physics::SetBounceThreshold(float speed) {
  auto& physics = PhysicsSystem::Instance();
  // Negative speeds are stored as 0, so -1 reads back as 0.
  physics.settings.bounceThreshold = std::max(speed, 0.0f);
  if (physics.hasWorld3D()) physics.world3D().SettingsChanged();
}

bool Physics::queriesHitTriggers() { return PhysicsSystem::Instance().settings.queriesHitTriggers; }

// No notice to the world is needed, since HitTriggers reads the setting anew at each query.
void Physics::SetQueriesHitTriggers(bool hit) { PhysicsSystem::Instance().settings.queriesHitTriggers = hit; }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  // Checked here because LayerMatrix wraps its indices with & 31: layer 32 would otherwise
  // silently change layer 0.
  if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
    Debug::LogError("IgnoreLayerCollision: layers must be within 0-31");
    return;
  }
  auto& physics = PhysicsSystem::Instance();
  // The matrix stores which layers collide, hence the negation. FilterChanged then tells an
  // existing world that the table is different.
  physics.settings.layers.Set(layer1, layer2, !ignore);
  if (physics.hasWorld3D()) physics.world3D().FilterChanged();
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  // Layers out of range are reported as not ignored, without an error.
  if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
  return !PhysicsSystem::Instance().settings.layers.Collide(layer1, layer2);
}

int Physics::GetLayerCollisionMask(int layer) {
  if (layer < 0 || layer > 31) return 0;
  // Bit n of the row stands for layer n. While a layer collides with everything the row is all
  // ones, which as an int is -1, the same as AllLayers; ignoring layer 0 alone gives -2.
  return static_cast<int>(PhysicsSystem::Instance().settings.layers.rows[layer]);
}

// Pairs of colliders are handed to the world itself, not to the settings that hold the layer
// matrix.
void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) { World().IgnoreCollision(a, b, ignore); }

bool Physics::GetIgnoreCollision(Collider* a, Collider* b) { return World().IsIgnored(a, b); }

}  // namespace engine
