/*
 * Builds box, round and flat meshes and shares them through a locked cache. PrimitiveMesh
 * normalises its arguments into a key, and on a miss Build fills a Builder through the Add
 * functions, whose vertices carry normals that Triangle uses to settle winding; Finish turns it
 * into a Mesh. Callers with equal arguments get the same Mesh object until the cache is cleared,
 * so an edit made through the pointer is seen by its other holders.
 */
#include "engine/render/PrimitiveMeshes.h"

#include <cmath>
#include <map>
#include <mutex>
#include <numbers>
#include <tuple>

namespace engine {
namespace {

constexpr int kSegments = 16;  // around the axis
constexpr int kRings = 8;      // from a pole to the equator

struct Builder {
  Mesh mesh;
  std::vector<int> tris;

  int Vertex(Vector3 p, Vector3 n, Vector2 uv) {
    mesh.vertices.push_back(p);
    mesh.normals.push_back(n);
    mesh.uv.push_back(uv);
    return static_cast<int>(mesh.vertices.size()) - 1;
  }
  // A triangle facing the way its corners' normals point; slivers of no area are dropped.
  void Triangle(int a, int b, int c) {
    const auto& v = mesh.vertices;
    const auto& n = mesh.normals;
    Vector3 face = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
    // The cross product is twice the triangle's area long, so this drops areas below 5e-7. Lathe
    // quads at a pole rely on it: two of their corners nearly coincide there, leaving one real
    // triangle.
    if (face.sqrMagnitude() < 1e-12f) return;
    // Callers may thus pass corners in either order, which AddBox and the mirroring OnAxis swaps
    // depend on.
    if (Vector3::Dot(face, n[a] + n[b] + n[c]) < 0) std::swap(b, c);
    tris.insert(tris.end(), {a, b, c});
  }
  void Quad(int a, int b, int c, int d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  std::shared_ptr<Mesh> Finish(std::string name) {
    mesh.name = std::move(name);
    // The vertices are already in the mesh, as SetTriangles checks the indices against them. The
    // builder is spent afterwards, since its mesh is moved out.
    mesh.SetTriangles(std::move(tris));
    mesh.RecalculateBounds();
    return std::make_shared<Mesh>(std::move(mesh));
  }
};

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Takes a point built along y onto the wanted axis.
Vector3 OnAxis(Vector3 p, int axis) {
  if (axis == 0) return {p.y, p.x, p.z};
  if (axis == 2) return {p.x, p.z, p.y};
  return p;
}

void AddBox(Builder& b, Vector3 size, Vector3 c) {
  const Vector3 h = size * 0.5f;
  const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
  for (int k = 0; k < 3; ++k)
    for (float s : {1.0f, -1.0f}) {
      Vector3 n = axes[k] * s;
      // The in-plane axes follow cyclically: for the y faces u is z and v is x. Each face has its
      // own four vertices, 24 in all, so edges stay hard instead of sharing normals.
      Vector3 u = axes[(k + 1) % 3], v = axes[(k + 2) % 3];
      Vector3 centre = c + Vector3(n.x * h.x, n.y * h.y, n.z * h.z);
      Vector3 du = Vector3(u.x * h.x, u.y * h.y, u.z * h.z), dv = Vector3(v.x * h.x, v.y * h.y, v.z * h.z);
      int i0 = b.Vertex(centre - du - dv, n, {0, 0});
      int i1 = b.Vertex(centre + du - dv, n, {1, 0});
      int i2 = b.Vertex(centre + du + dv, n, {1, 1});
      int i3 = b.Vertex(centre - du + dv, n, {0, 1});
      b.Quad(i0, i1, i2, i3);
    }
}

// A surface of revolution about the axis: rings of (radius, height, normal in the r-y plane).
struct Ring {
  float r, y, nr, ny;
};

void AddLathe(Builder& b, const std::vector<Ring>& rings, Vector3 c, int axis, float totalHeight) {
  std::vector<int> prev;
  for (size_t i = 0; i < rings.size(); ++i) {
    std::vector<int> row;
    // One column more than segments: the last repeats the first position with u 1 instead of 0, so
    // the texture closes without running backwards in the last quad.
    for (int s = 0; s <= kSegments; ++s) {
      float a = 2 * std::numbers::pi_v<float> * static_cast<float>(s) / kSegments;
      float ca = std::cos(a), sa = std::sin(a);
      Vector3 p(rings[i].r * ca, rings[i].y, rings[i].r * sa);
      Vector3 n(rings[i].nr * ca, rings[i].ny, rings[i].nr * sa);
      // Heights -1 to 1 with totalHeight 2 give v 0 to 1.
      float v = totalHeight > 0 ? rings[i].y / totalHeight + 0.5f : 0.5f;
      row.push_back(b.Vertex(c + OnAxis(p, axis), OnAxis(n, axis).normalized(), {static_cast<float>(s) / kSegments, v}));
    }
    if (!prev.empty())
      for (int s = 0; s < kSegments; ++s) b.Quad(prev[s], prev[s + 1], row[s + 1], row[s]);
    prev = std::move(row);
  }
}

// Two hemispheres of radius r whose centres stand `gap` apart along the axis (gap 0: a sphere).
std::vector<Ring> CapsuleRings(float r, float gap) {
  std::vector<Ring> rings;
  const float half = std::numbers::pi_v<float> / 2;
  // With a gap the two equator rings lie apart, and AddLathe's quads between them form the
  // straight side. That makes 18 rings, or 17 for a sphere.
  for (int hemi = 0; hemi < 2; ++hemi)
    for (int i = 0; i <= kRings; ++i) {
      // From the bottom pole up to the equator, then from the equator up to the top pole.
      float t = hemi == 0 ? -half + half * static_cast<float>(i) / kRings : half * static_cast<float>(i) / kRings;
      float offset = hemi == 0 ? -gap / 2 : gap / 2;
      if (hemi == 1 && i == 0 && gap == 0) continue;  // the sphere's equator once
      rings.push_back({r * std::cos(t), offset + r * std::sin(t), std::cos(t), std::sin(t)});
    }
  return rings;
}

void AddCylinder(Builder& b, float r, float height, Vector3 c, int axis) {
  const float h = height / 2;
  AddLathe(b, {{r, -h, 1, 0}, {r, h, 1, 0}}, c, axis, height);
  for (float s : {-1.0f, 1.0f}) {
    Vector3 n = OnAxis(Vector3(0, s, 0), axis);
    // Caps get their own vertices because their normals point along the axis, while the side's rim
    // normals point outward.
    int centre = b.Vertex(c + OnAxis(Vector3(0, s * h, 0), axis), n, {0.5f, 0.5f});
    std::vector<int> rim;
    for (int k = 0; k <= kSegments; ++k) {
      float a = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / kSegments;
      rim.push_back(b.Vertex(c + OnAxis(Vector3(r * std::cos(a), s * h, r * std::sin(a)), axis), n,
                             {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}));
    }
    for (int k = 0; k < kSegments; ++k) b.Triangle(centre, rim[k], rim[k + 1]);
  }
}

void AddFlat(Builder& b, Vector3 du, Vector3 dv, Vector3 n, Vector3 c) {
  int i0 = b.Vertex(c - du - dv, n, {0, 0});
  int i1 = b.Vertex(c + du - dv, n, {1, 0});
  int i2 = b.Vertex(c + du + dv, n, {1, 1});
  int i3 = b.Vertex(c - du + dv, n, {0, 1});
  b.Quad(i0, i1, i2, i3);
}

const char* Name(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Cube: return "Cube";
    case PrimitiveType::Sphere: return "Sphere";
    case PrimitiveType::Capsule: return "Capsule";
    case PrimitiveType::Cylinder: return "Cylinder";
    case PrimitiveType::Plane: return "Plane";
    case PrimitiveType::Quad: return "Quad";
  }
  return "Primitive";
}

std::shared_ptr<Mesh> Build(PrimitiveType type, Vector3 size, Vector3 c, int axis) {
  Builder b;
  // Round shapes take the radius from size.x alone; size.z is not read for them.
  const float r = size.x / 2;
  switch (type) {
    case PrimitiveType::Cube: AddBox(b, size, c); break;
    case PrimitiveType::Sphere: AddLathe(b, CapsuleRings(r, 0), c, axis, 2 * r); break;
    case PrimitiveType::Capsule: {
      // A height below the diameter is raised to it, leaving gap 0 and so a sphere: size (2, 1, 2)
      // gives radius 1 and height 2.
      float height = std::max(size.y, 2 * r);
      AddLathe(b, CapsuleRings(r, height - 2 * r), c, axis, height);
      break;
    }
    case PrimitiveType::Cylinder: AddCylinder(b, r, size.y, c, axis); break;
    case PrimitiveType::Plane:
      AddFlat(b, Vector3(size.x / 2, 0, 0), Vector3(0, 0, size.z / 2), Vector3::up(), c);
      break;
    case PrimitiveType::Quad:
      AddFlat(b, Vector3(size.x / 2, 0, 0), Vector3(0, size.y / 2, 0), Vector3::back(), c);
      break;
  }
  return b.Finish(Name(type));
}

struct Cache {
  std::mutex lock;
  std::map<std::tuple<int, float, float, float, float, float, float, int>, std::shared_ptr<Mesh>> meshes;
  int builds = 0;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

Vector3 StandardSize(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Cube: return {1, 1, 1};
    case PrimitiveType::Sphere: return {1, 1, 1};
    case PrimitiveType::Capsule:
    case PrimitiveType::Cylinder: return {1, 2, 1};
    case PrimitiveType::Plane: return {10, 0, 10};
    case PrimitiveType::Quad: return {1, 1, 0};
  }
  return Vector3::one();
}

}  // namespace

std::shared_ptr<Mesh> PrimitiveMesh(PrimitiveType type) { return PrimitiveMesh(type, StandardSize(type)); }

std::shared_ptr<Mesh> PrimitiveMesh(PrimitiveType type, const Vector3& sizeIn, const Vector3& center, int axis) {
  // Sizes differing only in sign share one mesh, and an axis outside 0 to 2 becomes y, so both are
  // settled before the key is made.
  const Vector3 size = Abs(sizeIn);
  if (axis < 0 || axis > 2) axis = 1;
  Cache& cache = TheCache();
  std::lock_guard<std::mutex> hold(cache.lock);
  auto key = std::make_tuple(static_cast<int>(type), size.x, size.y, size.z, center.x, center.y, center.z, axis);
  auto& slot = cache.meshes[key];
  // Building under the lock keeps two threads from building the same key twice.
  if (!slot) {
    slot = Build(type, size, center, axis);
    ++cache.builds;
  }
  return slot;
}

void ClearPrimitiveMeshes() {
  Cache& cache = TheCache();
  std::lock_guard<std::mutex> hold(cache.lock);
  // Holders of a mesh keep it through their shared_ptr; the next request builds a new one.
  cache.meshes.clear();
  cache.builds = 0;
}

int PrimitiveMeshBuilds() {
  Cache& cache = TheCache();
  std::lock_guard<std::mutex> hold(cache.lock);
  return cache.builds;
}

}  // namespace engine
