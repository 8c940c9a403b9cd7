/*
 * Turns colliders into plain world space geometry and cuts 2D polygons into triangles, from
 * nothing but a collider's fields and its transform. Box corners feed both the bounds and the
 * triangle list, and a shape that is neither box nor mesh gets its triangles from the corners of
 * its bounds. Triangles are appended to the caller's list, so one list can gather several
 * colliders. The polygon functions share one sign convention: a positive cross product is a left
 * turn.
 */
#include "engine/physics/detail/Geometry.h"

#include <algorithm>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Transform.h"

namespace engine::detail {
namespace {

Vector3 Axis(int direction) {
  return direction == 0 ? Vector3::right() : direction == 2 ? Vector3::forward() : Vector3::up();
}

// Needs at least one point, since p[0] is read unchecked. Starting from a box of no size at that
// point keeps the world origin out of the result.
Bounds PointsBounds(const Vector3* p, size_t n) {
  Bounds b(p[0], Vector3::zero());
  for (size_t i = 1; i < n; ++i) b.Encapsulate(p[i]);
  return b;
}

void AddBoxTriangles(const Vector3 corners[8], std::vector<Vector3>& out) {
  // Corner i has x from bit 0, y from bit 1, z from bit 2.
  static const int faces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
  // The winding is found by measuring, so it also holds for mirrored boxes. For an upright unit
  // cube, face {0, 2, 6, 4} has Cross = (1, 0, 0) while its middle lies at -0.5 in x from the
  // cube's middle. The dot product is -0.5, so b and c change places and the normal points out.
  Vector3 middle;
  for (int i = 0; i < 8; ++i) middle += corners[i];
  middle = middle / 8.0f;
  for (const auto& f : faces) {
    const Vector3 &a = corners[f[0]], &b = corners[f[1]], &c = corners[f[2]], &d = corners[f[3]];
    Vector3 faceMiddle = (a + b + c + d) / 4.0f;
    bool flip = Vector3::Dot(Vector3::Cross(b - a, c - a), faceMiddle - middle) < 0;
    const Vector3* tris[2][3] = {{&a, &b, &c}, {&a, &c, &d}};
    for (auto& t : tris) {
      out.push_back(*t[0]);
      out.push_back(flip ? *t[2] : *t[1]);
      out.push_back(flip ? *t[1] : *t[2]);
    }
  }
}

}  // namespace

// The bits of the index pick the signs: corner 5 (binary 101) is +x, -y, +z. AddBoxTriangles
// relies on this order.
void BoxCorners(const Transform& t, const Vector3& center, const Vector3& size, Vector3 out[8]) {
  Vector3 h = size * 0.5f;
  for (int i = 0; i < 8; ++i) {
    Vector3 local(center.x + ((i & 1) ? h.x : -h.x), center.y + ((i & 2) ? h.y : -h.y),
                  center.z + ((i & 4) ? h.z : -h.z));
    out[i] = t.TransformPoint(local);
  }
}

Bounds ColliderBounds(const Collider& c) {
  const Transform& t = *c.transform();
  // A mirrored transform has negative scale, which would otherwise give negative radii.
  Vector3 scale = Abs(t.lossyScale());
  switch (c.shape()) {
    case ColliderShape::Box: {
      auto& box = static_cast<const BoxCollider&>(c);
      Vector3 corners[8];
      BoxCorners(t, box.center, box.size, corners);
      return PointsBounds(corners, 8);
    }
    case ColliderShape::Sphere: {
      auto& s = static_cast<const SphereCollider&>(c);
      // A sphere stays a sphere under uneven scale and takes the largest axis: radius 1 with scale
      // (1, 3, 2) gives radius 3 and a box 6 wide.
      float r = s.radius * Mathf::Max({scale.x, scale.y, scale.z});
      return Bounds(t.TransformPoint(s.center), Vector3(2 * r, 2 * r, 2 * r));
    }
    case ColliderShape::Capsule: {
      auto& cap = static_cast<const CapsuleCollider&>(c);
      Vector3 axis = Axis(cap.direction);
      // Distance from the centre to the middle of each end cap: height 2 and radius 0.5 give 0.5.
      // A capsule shorter than its diameter gives 0 and counts as a sphere.
      float half = Mathf::Max(0.0f, cap.height * 0.5f - cap.radius);
      Vector3 ends[2] = {t.TransformPoint(cap.center + axis * half), t.TransformPoint(cap.center - axis * half)};
      float r = cap.radius * (cap.direction == 0   ? Mathf::Max(scale.y, scale.z)
                              : cap.direction == 2 ? Mathf::Max(scale.x, scale.y)
                                                   : Mathf::Max(scale.x, scale.z));
      Bounds b = PointsBounds(ends, 2);
      // The box around the two cap middles grows by r on each side.
      b.size += Vector3(2 * r, 2 * r, 2 * r);
      return b;
    }
    case ColliderShape::Mesh: {
      auto& m = static_cast<const MeshCollider&>(c);
      if (m.vertices.empty()) return Bounds(t.position(), Vector3::zero());
      Bounds b(t.TransformPoint(m.vertices[0]), Vector3::zero());
      for (const Vector3& v : m.vertices) b.Encapsulate(t.TransformPoint(v));
      return b;
    }
    case ColliderShape::Controller: {
      auto& cc = static_cast<const CharacterController&>(c);
      float r = cc.radius * Mathf::Max(scale.x, scale.z);
      // The controller's box ignores rotation, and is never lower than the capsule's diameter.
      float h = Mathf::Max(cc.height * scale.y, 2 * r);
      return Bounds(t.position() + Vector3::Scale(cc.center, scale), Vector3(2 * r, h, 2 * r));
    }
    case ColliderShape::Wheel: {
      auto& w = static_cast<const WheelCollider&>(c);
      Vector3 pos;
      Quaternion rot;
      w.GetWorldPose(pos, rot);
      return Bounds(pos, Vector3(2 * w.radius, 2 * w.radius, 2 * w.radius));
    }
  }
  return Bounds();
}

void ColliderTriangles(const Collider& c, std::vector<Vector3>& out) {
  const Transform& t = *c.transform();
  if (c.shape() == ColliderShape::Box) {
    auto& box = static_cast<const BoxCollider&>(c);
    Vector3 corners[8];
    BoxCorners(t, box.center, box.size, corners);
    AddBoxTriangles(corners, out);
    return;
  }
  if (c.shape() == ColliderShape::Mesh) {
    auto& m = static_cast<const MeshCollider&>(c);
    int n = static_cast<int>(m.vertices.size());
    // Indices left over after the last full triple are ignored, so 7 indices give two triangles. A
    // triple that points outside the vertices is skipped.
    for (size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
      int a = m.triangles[i], b = m.triangles[i + 1], d = m.triangles[i + 2];
      if (a < 0 || b < 0 || d < 0 || a >= n || b >= n || d >= n) continue;
      out.push_back(t.TransformPoint(m.vertices[a]));
      out.push_back(t.TransformPoint(m.vertices[b]));
      out.push_back(t.TransformPoint(m.vertices[d]));
    }
    return;
  }
  Bounds b = ColliderBounds(c);
  Vector3 lo = b.min(), hi = b.max(), corners[8];
  for (int i = 0; i < 8; ++i)
    corners[i] = Vector3((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
  AddBoxTriangles(corners, out);
}

// Sums the cross product of each edge's ends, the modulo closing the loop. The unit square,
// counter-clockwise, gives 2.
float SignedArea2(const std::vector<Vector2>& p) {
  float a = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) {
    const Vector2& u = p[i];
    const Vector2& v = p[(i + 1) % n];
    a += u.x * v.y - v.x * u.y;
  }
  return a;
}

// Compares the turn at each corner with the first one that is not flat. Flat corners are passed
// over, and points all on one line give false.
bool IsConvex(const std::vector<Vector2>& p) {
  size_t n = p.size();
  if (n < 3) return false;
  float sign = 0;
  for (size_t i = 0; i < n; ++i) {
    Vector2 a = p[i], b = p[(i + 1) % n], c = p[(i + 2) % n];
    float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    if (Mathf::Abs(cross) < 1e-9f) continue;
    if (sign == 0) sign = cross;
    else if ((cross > 0) != (sign > 0)) return false;
  }
  return sign != 0;
}

// Cuts off ears: a corner that turns left and holds no other remaining point becomes a triangle,
// and its middle point leaves the list. A square gives one ear plus the last three points.
std::vector<std::array<Vector2, 3>> Triangulate(const std::vector<Vector2>& points) {
  std::vector<std::array<Vector2, 3>> out;
  std::vector<Vector2> p = points;
  if (p.size() < 3) return out;
  if (SignedArea2(p) < 0) std::reverse(p.begin(), p.end());
  auto cross = [](Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
  // Points on the border count as inside, so an ear is not cut through a point it touches.
  auto inside = [&](Vector2 q, Vector2 a, Vector2 b, Vector2 c) {
    return cross(a, b, q) >= 0 && cross(b, c, q) >= 0 && cross(c, a, q) >= 0;
  };
  std::vector<size_t> idx(p.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
  size_t guard = 0;
  while (idx.size() > 3 && guard++ < points.size() * points.size()) {
    bool cut = false;
    for (size_t i = 0; i < idx.size(); ++i) {
      size_t ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
      Vector2 a = p[ia], b = p[ib], c = p[ic];
      if (cross(a, b, c) <= 1e-9f) continue;  // reflex or flat corner
      bool empty = true;
      for (size_t k : idx)
        if (k != ia && k != ib && k != ic && inside(p[k], a, b, c)) {
          empty = false;
          break;
        }
      if (!empty) continue;
      out.push_back({a, b, c});
      idx.erase(idx.begin() + static_cast<long>(i));
      cut = true;
      break;
    }
    if (!cut) break;  // not a simple polygon: keep what was cut
  }
  if (idx.size() == 3 && cross(p[idx[0]], p[idx[1]], p[idx[2]]) > 1e-9f) out.push_back({p[idx[0]], p[idx[1]], p[idx[2]]});
  return out;
}

}  // namespace engine::detail
