#pragma once
// Shape arithmetic that needs no physics library: world bounds and triangles of colliders,
// exact pose comparison, and the splitting of 2D polygons into convex pieces.
#include <array>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace engine::detail {

// Bit-for-bit equality: a pose counts as moved when any component changed at all.
inline bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
inline bool Same(const Vector2& a, const Vector2& b) { return a.x == b.x && a.y == b.y; }
inline bool Same(const Quaternion& a, const Quaternion& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
inline Vector3 Abs(const Vector3& v) { return {Mathf::Abs(v.x), Mathf::Abs(v.y), Mathf::Abs(v.z)}; }

// The eight corners of a box in the transform's local space, taken to world space.
void BoxCorners(const Transform& t, const Vector3& center, const Vector3& size, Vector3 out[8]);
// World box of any 3D collider, from its fields and transform.
Bounds ColliderBounds(const Collider& c);
// Triangles (three points each) of a box or mesh collider in world space, wound so that
// Cross(b - a, c - a) points out of the solid; other shapes give their bounding box.
void ColliderTriangles(const Collider& c, std::vector<Vector3>& out);

// Twice the signed area: positive for counter-clockwise points.
float SignedArea2(const std::vector<Vector2>& points);
bool IsConvex(const std::vector<Vector2>& points);
// Splits a simple polygon (either winding) into counter-clockwise triangles.
std::vector<std::array<Vector2, 3>> Triangulate(const std::vector<Vector2>& points);

}  // namespace engine::detail
