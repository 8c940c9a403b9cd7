/*
 * Packs the collected quads into one mesh, four vertices each, with a sub-mesh and a material for
 * each run of equal materials. DoLateUpdate first asks Unchanged whether the last build still
 * holds, and calls Rebuild only if not, then records what it built from for the next comparison.
 * The quads are borrowed pointers that are read during this step, so they must still be alive
 * then.
 */
#include "uikit/UIMesh.h"

#include <algorithm>
#include <memory>

#include "engine/core/Quaternion.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Runtime.h"

void UIMesh::Initialize(int layer) {
  engine::Transform* t = transform();
  t->SetPosition(engine::Vector3(0, 0, 0));
  t->SetRotation(engine::Quaternion::identity());
  t->SetLocalScale(engine::Vector3(1, 1, 1));
  m_Layer = layer;
  gameObject()->layer = layer;
  m_MeshFilter = gameObject()->AddComponent<engine::MeshFilter>();
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = "UIMesh";
  mesh->MarkDynamic();
  m_MeshFilter->SetMesh(std::move(mesh));
  m_MeshRenderer = gameObject()->AddComponent<engine::MeshRenderer>();
  m_MeshRenderer->castShadows = false;
  m_MeshRenderer->receiveShadows = false;
  m_Sprites.clear();
  m_Built.clear();
  m_BuiltMesh = nullptr;
}

void UIMesh::Remove(Sprite* sprite) {
  auto it = std::find(m_Sprites.begin(), m_Sprites.end(), sprite);
  if (it != m_Sprites.end()) m_Sprites.erase(it);
}

bool UIMesh::Unchanged(const engine::Mesh& mesh) const {
  if (&mesh != m_BuiltMesh || m_Built.size() != m_Sprites.size()) return false;
  // While no quad anywhere changed, the same quads in the same order are enough.
  bool quiet = Sprite::LastRevision() == m_BuiltAt;
  for (size_t i = 0; i < m_Sprites.size(); ++i) {
    const Sprite* s = m_Sprites[i];
    const Built& b = m_Built[i];
    // Position matters as well as identity: the same quads in another order need a rebuild,
    // because draw order decides the stacking.
    if (s != b.sprite) return false;
    if (!quiet && (s->Revision() != b.revision || s->VerticesStale() || s->UVStale())) return false;
  }
  return true;
}

void UIMesh::DoLateUpdate() {
  if (!m_MeshFilter) return;
  engine::Mesh& mesh = *m_MeshFilter->mesh();
  if (Unchanged(mesh)) {
    // The renderer still draws the runs with their materials.
    if (!m_Sprites.empty() && m_MeshRenderer && m_MeshRenderer->sharedMaterials() != m_RunMaterials)
      m_MeshRenderer->SetSharedMaterials(m_RunMaterials);
    return;
  }
  Rebuild(mesh);
  m_BuiltMesh = &mesh;
  m_Built.clear();
  for (Sprite* s : m_Sprites) m_Built.push_back({s, s->Revision()});
  m_BuiltAt = Sprite::LastRevision();
}

void UIMesh::Rebuild(engine::Mesh& mesh) {
  if (m_Sprites.empty()) {
    mesh.Clear();
    // Clearing the mesh drops its index lists, so the next build must write them again even if the
    // run sizes match the old ones.
    m_RunsBuilt = false;
    return;
  }

  m_RunSizes.clear();
  m_RunMaterials.clear();
  size_t n = 0;
  for (Sprite* s : m_Sprites) {
    if (!s->Material()) continue;
    // Materials A, A, B, A give runs of 2, 1 and 1. Quads without a material are left out here and
    // in the copying loop below, so n matches the vertices written.
    if (m_RunMaterials.empty() || s->Material() != m_RunMaterials.back()) {
      m_RunMaterials.push_back(s->Material());
      m_RunSizes.push_back(0);
    }
    ++m_RunSizes.back();
    ++n;
  }

  // The streams keep their storage from one build to the next.
  mesh.vertices.resize(4 * n);
  mesh.uv.resize(4 * n);
  mesh.colors.resize(4 * n);
  mesh.uv2.clear();
  mesh.normals.clear();
  mesh.tangents.clear();
  mesh.bounds = engine::Bounds();
  size_t at = 0;
  for (Sprite* s : m_Sprites) {
    if (!s->Material()) continue;
    const auto& v = s->Vertices();
    const auto& u = s->UV();
    const engine::Color color = s->Color();
    for (size_t c = 0; c < 4; ++c, ++at) {
      mesh.vertices[at] = v[c];
      mesh.uv[at] = engine::Vector2(u[c].x, u[c].y);
      mesh.colors[at] = color;
    }
  }

  int groups = static_cast<int>(m_RunSizes.size());
  // The index lists depend only on the run lengths.
  if (!m_RunsBuilt || m_RunSizes != m_BuiltRunSizes) {
    mesh.SetSubMeshCount(groups);
    const auto& quad = Sprite::Triangles();
    int k = 0;
    for (int g = 0; g < groups; ++g) {
      std::vector<int> list;
      list.reserve(6 * m_RunSizes[static_cast<size_t>(g)]);
      // k is the first vertex of the current quad and carries on across groups, since all
      // sub-meshes index the same vertex array: the third quad starts at vertex 8, whichever run
      // it is in.
      for (size_t q = 0; q < m_RunSizes[static_cast<size_t>(g)]; ++q, k += 4)
        for (int i : quad) list.push_back(k + i);
      mesh.SetTriangles(std::move(list), g);
    }
    m_BuiltRunSizes = m_RunSizes;
    m_RunsBuilt = true;
  }

  // The count starts at -1, so the first build with quads always takes this branch. An empty frame
  // leaves the count alone, so the renderer is kept if the same number of runs returns.
  if (groups != m_SubMeshCount) {
    m_SubMeshCount = groups;
    engine::DestroyImmediate(m_MeshRenderer.get());
    m_MeshRenderer = gameObject()->AddComponent<engine::MeshRenderer>();
  }
  if (m_MeshRenderer->sharedMaterials() != m_RunMaterials) m_MeshRenderer->SetSharedMaterials(m_RunMaterials);
}
