#pragma once
// 3D colliders. A collider joins the physics world while it is enabled on an active object.
// Solid colliders under a Rigidbody (on the same object or a parent) move with it; the others
// are static, and follow their transform when game code moves it. Triggers report overlaps
// instead of colliding. Sizes are in the collider's local space and scale with the transform.
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/detail/Slot.h"
#include "engine/scene/Component.h"

namespace engine {

namespace detail {
struct ColliderRec;
class World3D;
}  // namespace detail

enum class ColliderShape { Box, Sphere, Capsule, Mesh, Controller, Wheel };

class Collider : public Behaviour {
 public:
  bool isTrigger = false;
  PhysicMaterial material;
  // Geometry for the navigation mesh: walkable surfaces, or obstacles cut out of it.
  bool navWalkable = false;
  bool navObstacle = false;

  ColliderShape shape() const { return shape_; }
  // The world-space box around the collider; empty while it is disabled.
  Bounds bounds() const;
  // The Rigidbody this collider moves with: the nearest one on its object or a parent.
  Rigidbody* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  explicit Collider(ColliderShape shape) : shape_(shape) {}
  Collider(const Collider&) = default;

 private:
  friend class detail::World3D;
  ColliderShape shape_;
  detail::Slot<detail::ColliderRec> rec_;
};

class BoxCollider : public Collider {
 public:
  BoxCollider() : Collider(ColliderShape::Box) {}
  Vector3 center;
  Vector3 size = Vector3(1, 1, 1);
};

class SphereCollider : public Collider {
 public:
  SphereCollider() : Collider(ColliderShape::Sphere) {}
  Vector3 center;
  float radius = 0.5f;
};

// A capsule along local x (direction 0), y (1) or z (2); height counts the end caps.
class CapsuleCollider : public Collider {
 public:
  CapsuleCollider() : Collider(ColliderShape::Capsule) {}
  Vector3 center;
  float radius = 0.5f;
  float height = 2;
  int direction = 1;
};

// A triangle list in local space. A non-convex mesh only serves static geometry and
// triggers; under a moving Rigidbody its convex hull is used. After editing the lists in place
// call MarkChanged, so the physics rebuilds the shape.
class MeshCollider : public Collider {
 public:
  MeshCollider() : Collider(ColliderShape::Mesh) {}
  std::vector<Vector3> vertices;
  std::vector<int> triangles;  // three vertex indices per triangle
  bool convex = false;

  void SetMesh(std::vector<Vector3> newVertices, std::vector<int> newTriangles) {
    vertices = std::move(newVertices);
    triangles = std::move(newTriangles);
    MarkChanged();
  }
  void MarkChanged() { ++revision_; }
  int revision() const { return revision_; }

 private:
  int revision_ = 0;
};

}  // namespace engine
