#pragma once
// Geometry as data: vertex streams and one index list per sub-mesh. Filters and renderers share
// a mesh through std::shared_ptr; nothing is uploaded anywhere headless.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/core/Bounds.h"

namespace engine {

class Mesh {
 public:
  std::string name;
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  std::vector<Vector2> uv2;
  std::vector<Vector3> normals;
  std::vector<Vector4> tangents;
  // Vertex colours; colors32 below reads and writes the same stream in 8-bit form.
  std::vector<Color> colors;
  // Recomputed by RecalculateBounds, or set by hand.
  Bounds bounds;

  int vertexCount() const { return static_cast<int>(vertices.size()); }

  std::vector<Color32> colors32() const;
  void SetColors32(const std::vector<Color32>& c);

  // Sub-meshes. Raising the count adds empty index lists; lowering it drops the last ones.
  int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  void SetSubMeshCount(int count);
  // Replaces one sub-mesh's triangle list (three indices per triangle). The count grows to
  // take a sub-mesh past the end. Indices outside the vertices, a length that is not a
  // multiple of 3 or a negative sub-mesh are refused with an error.
  bool SetTriangles(std::vector<int> indices, int subMesh);
  // A copy of the sub-mesh's list; empty (with an error) for a sub-mesh that does not exist.
  std::vector<int> GetTriangles(int subMesh) const;
  // Every sub-mesh's list, one after the other.
  std::vector<int> triangles() const;
  // One sub-mesh holding these indices.
  bool SetTriangles(std::vector<int> indices) {
    SetSubMeshCount(1);
    return SetTriangles(std::move(indices), 0);
  }

  // Drops every stream and sub-mesh (one empty sub-mesh remains, as a new mesh has).
  void Clear();
  void RecalculateBounds();
  // Per-vertex normals averaged over the triangles that use the vertex.
  void RecalculateNormals();
  // Hint that the mesh is rebuilt often; kept as data.
  void MarkDynamic() { dynamic_ = true; }
  bool isDynamic() const { return dynamic_; }

 private:
  std::vector<std::vector<int>> subMeshes_ = {{}};
  bool dynamic_ = false;
};

}  // namespace engine
