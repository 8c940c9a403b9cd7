/*
 * Edits and queries mesh data: checked index lists per sub-mesh, colour conversion, bounds and
 * normals. Vertices must be filled before SetTriangles, which checks indices against them; bounds
 * and normals are derived only when their Recalculate method is called, so they do not follow
 * later edits.
 */
#include "engine/render/Mesh.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

std::vector<Color32> Mesh::colors32() const {
  std::vector<Color32> out;
  out.reserve(colors.size());
  for (const Color& c : colors) out.emplace_back(c);
  return out;
}

void Mesh::SetColors32(const std::vector<Color32>& c) {
  colors.clear();
  colors.reserve(c.size());
  for (const Color32& k : c) colors.push_back(k);
}

void Mesh::SetSubMeshCount(int count) {
  // A negative count would turn into a huge size_t in the resize.
  if (count < 0) {
    Debug::LogError("Mesh " + name + ": sub-mesh count " + std::to_string(count) + " is negative");
    return;
  }
  subMeshes_.resize(static_cast<size_t>(count));
}

bool Mesh::SetTriangles(std::vector<int> indices, int subMesh) {
  // All checks run before the first change, so a refused list leaves the sub-meshes as they were.
  // An empty list passes and empties the sub-mesh.
  if (subMesh < 0) {
    Debug::LogError("Mesh " + name + ": sub-mesh " + std::to_string(subMesh) + " does not exist");
    return false;
  }
  if (indices.size() % 3 != 0) {
    Debug::LogError("Mesh " + name + ": " + std::to_string(indices.size()) +
                    " indices do not make whole triangles");
    return false;
  }
  const int n = vertexCount();
  for (int i : indices)
    if (i < 0 || i >= n) {
      Debug::LogError("Mesh " + name + ": index " + std::to_string(i) + " is outside the " +
                      std::to_string(n) + " vertices");
      return false;
    }
  if (subMesh >= subMeshCount()) subMeshes_.resize(static_cast<size_t>(subMesh) + 1);
  subMeshes_[static_cast<size_t>(subMesh)] = std::move(indices);
  return true;
}

std::vector<int> Mesh::GetTriangles(int subMesh) const {
  if (subMesh < 0 || subMesh >= subMeshCount()) {
    Debug::LogError("Mesh " + name + ": sub-mesh " + std::to_string(subMesh) + " does not exist");
    return {};
  }
  return subMeshes_[static_cast<size_t>(subMesh)];
}

std::vector<int> Mesh::triangles() const {
  std::vector<int> out;
  for (auto& s : subMeshes_) out.insert(out.end(), s.begin(), s.end());
  return out;
}

void Mesh::Clear() {
  vertices.clear();
  uv.clear();
  uv2.clear();
  normals.clear();
  tangents.clear();
  colors.clear();
  // The name and the dynamic flag are kept.
  subMeshes_.assign(1, {});
  bounds = Bounds();
}

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    bounds = Bounds();
    return;
  }
  // Starting from a vertex, not from zero, keeps the origin out: x values 3 to 5 give 3 to 5, not
  // 0 to 5.
  Vector3 lo = vertices[0], hi = vertices[0];
  for (const Vector3& v : vertices) {
    lo = Vector3::Min(lo, v);
    hi = Vector3::Max(hi, v);
  }
  bounds.SetMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vector3::zero());
  for (auto& s : subMeshes_)
    for (size_t i = 0; i + 2 < s.size(); i += 3) {
      const Vector3& a = vertices[static_cast<size_t>(s[i])];
      const Vector3& b = vertices[static_cast<size_t>(s[i + 1])];
      const Vector3& c = vertices[static_cast<size_t>(s[i + 2])];
      // Clockwise triangles face the viewer in a left-handed space.
      Vector3 n = Vector3::Cross(b - a, c - a);
      // n is twice the triangle's area long and is added unscaled, so larger triangles weigh more
      // in a shared vertex's normal.
      for (size_t k = 0; k < 3; ++k) normals[static_cast<size_t>(s[i + k])] += n;
    }
  for (Vector3& n : normals) n = n.normalized();
}

}  // namespace engine
