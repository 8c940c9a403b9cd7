/*
 * Ties 2D colliders to the 2D physics world and answers bounds and point queries from their record
 * there. A collider without a record has empty bounds and overlaps no point.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/World2D.h"
#include "engine/scene/GameObject.h"

namespace engine {

Rigidbody2D* Collider2D::attachedRigidbody() const { return GetComponentInParent<Rigidbody2D>(); }

Bounds Collider2D::bounds() const {
  if (!rec_) return Bounds();
  auto& world = PhysicsSystem::Instance().world2D();
  // Flushed before the record is read, since the fixtures below are taken from it.
  world.Flush();
  const auto* rec = rec_.get();
  if (!rec || rec->fixtures.empty()) return Bounds();
  float z = transform()->position().z;
  Bounds b;
  bool first = true;
  for (b2Fixture* f : rec->fixtures) {
    // The fixtures' boxes are padded for the broad phase; compute a tight one.
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
    Vector3 lo(box.lowerBound.x, box.lowerBound.y, z), hi(box.upperBound.x, box.upperBound.y, z);
    // The first box replaces the default value, which would otherwise be part of the union: x
    // spans of 2 to 3 and 4 to 5 give 2 to 5.
    if (first) {
      b.SetMinMax(lo, hi);
      first = false;
    } else {
      b.Encapsulate(lo);
      b.Encapsulate(hi);
    }
  }
  return b;
}

bool Collider2D::OverlapPoint(const Vector2& point) const {
  return rec_ && PhysicsSystem::Instance().world2D().ColliderOverlapsPoint(*this, point);
}

void Collider2D::OnEnable() { PhysicsSystem::Instance().world2D().AddCollider(*this); }

void Collider2D::OnDisable() {
  if (rec_) PhysicsSystem::Instance().world2D().RemoveCollider(*this);
}

}  // namespace engine
