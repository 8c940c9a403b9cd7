#pragma once
// 2D colliders in the plane of the object's x and y, turned by its z rotation and scaled by
// its x and y scale. Like the 3D ones: under a Rigidbody2D (same object or a parent) they move
// with it, otherwise they are static and follow their transform when it is moved.
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Physics2DTypes.h"
#include "engine/physics/detail/Slot.h"
#include "engine/scene/Component.h"

namespace engine {

namespace detail {
struct Collider2DRec;
class World2D;
}  // namespace detail

enum class Collider2DShape { Box, Circle, Polygon, Edge };

class Collider2D : public Behaviour {
 public:
  bool isTrigger = false;
  Vector2 offset;
  float density = 1;
  PhysicsMaterial2D material;

  Collider2DShape shape() const { return shape_; }
  Rigidbody2D* attachedRigidbody() const;
  // The world box around the collider (z of the object, no depth); empty while disabled.
  Bounds bounds() const;
  bool OverlapPoint(const Vector2& point) const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  explicit Collider2D(Collider2DShape shape) : shape_(shape) {}
  Collider2D(const Collider2D&) = default;

 private:
  friend class detail::World2D;
  Collider2DShape shape_;
  detail::Slot<detail::Collider2DRec> rec_;
};

class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() : Collider2D(Collider2DShape::Box) {}
  Vector2 size = Vector2(1, 1);
};

class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D() : Collider2D(Collider2DShape::Circle) {}
  float radius = 0.5f;
};

// A simple polygon (convex or not) in local space, in either winding.
class PolygonCollider2D : public Collider2D {
 public:
  PolygonCollider2D() : Collider2D(Collider2DShape::Polygon) {}
  std::vector<Vector2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

// An open chain of segments, solid from both sides.
class EdgeCollider2D : public Collider2D {
 public:
  EdgeCollider2D() : Collider2D(Collider2DShape::Edge) {}
  std::vector<Vector2> points{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
