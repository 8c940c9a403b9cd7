/*
 * Enters and removes colliders in the 3D world as they are enabled and disabled, and tells the
 * navigation world when its geometry is affected.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/Geometry.h"
#include "engine/physics/detail/NavWorld.h"
#include "engine/physics/detail/World3D.h"
#include "engine/scene/GameObject.h"

namespace engine {

Bounds Collider::bounds() const {
  if (!isActiveAndEnabled()) return Bounds();
  return detail::ColliderBounds(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  // A controller moves only through Move, so a Rigidbody above it does not count.
  if (shape_ == ColliderShape::Controller) return nullptr;
  return GetComponentInParent<Rigidbody>();
}

void Collider::OnEnable() {
  auto& physics = PhysicsSystem::Instance();
  physics.world3D().AddCollider(*this);
  if (navWalkable || navObstacle) physics.nav().GeometryChanged();
}

void Collider::OnDisable() {
  // Without a record there is nothing to take out, and the navigation world is not notified
  // either.
  if (!rec_) return;
  auto& physics = PhysicsSystem::Instance();
  physics.world3D().RemoveCollider(*this);
  if (navWalkable || navObstacle) physics.nav().GeometryChanged();
}

GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }

}  // namespace engine
