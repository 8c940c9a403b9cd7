#pragma once
// Nearest-first ordering of a sensor's hits: by the squared distance of each collider's
// transform from a reference transform, full 3D positions (z included).
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Transform.h"

class DistanceComparer {
 public:
  explicit DistanceComparer(const engine::Transform* ComTransform) : CompareTransform(ComTransform) {}
  virtual ~DistanceComparer() = default;

  const engine::Transform* CompareTransform;

  // Negative, zero or positive as x is nearer than, as near as or farther than y.
  virtual int Compare(const engine::Collider2D* x, const engine::Collider2D* y) const;
  bool operator()(const engine::Collider2D* x, const engine::Collider2D* y) const { return Compare(x, y) < 0; }
};

class DistanceComparer3D {
 public:
  explicit DistanceComparer3D(const engine::Transform* ComTransform) : CompareTransform(ComTransform) {}
  virtual ~DistanceComparer3D() = default;

  const engine::Transform* CompareTransform;

  virtual int Compare(const engine::Collider* x, const engine::Collider* y) const;
  bool operator()(const engine::Collider* x, const engine::Collider* y) const { return Compare(x, y) < 0; }
};
