#include "uikit/UIMesh.h"

#include <algorithm>
#include <memory>

#include "engine/core/Quaternion.h"
#include "engine/scene/GameObject.h"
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
  m_DrawGroups.clear();
}

void UIMesh::Remove(Sprite* sprite) {
  auto it = std::find(m_Sprites.begin(), m_Sprites.end(), sprite);
  if (it != m_Sprites.end()) m_Sprites.erase(it);
}

void UIMesh::DoLateUpdate() {
  if (!m_MeshFilter) return;
  engine::Mesh& mesh = *m_MeshFilter->mesh();
  mesh.Clear();
  if (m_Sprites.empty()) return;

  m_DrawGroups.clear();
  size_t n = 0;
  for (Sprite* s : m_Sprites) {
    if (!s->Material()) continue;
    if (m_DrawGroups.empty() || s->Material() != m_DrawGroups.back().front()->Material())
      m_DrawGroups.emplace_back();
    m_DrawGroups.back().push_back(s);
    ++n;
  }

  std::vector<engine::Vector3> vertices(4 * n);
  std::vector<engine::Vector2> uv(4 * n);
  std::vector<engine::Color> colors(4 * n);
  std::vector<std::vector<int>> triangles(m_DrawGroups.size());
  std::vector<std::shared_ptr<engine::Material>> materials(m_DrawGroups.size());
  const auto& quad = Sprite::Triangles();
  int k = 0;
  for (size_t g = 0; g < m_DrawGroups.size(); ++g) {
    std::vector<int>& list = triangles[g];
    list.reserve(6 * m_DrawGroups[g].size());
    for (Sprite* s : m_DrawGroups[g]) {
      const auto& v = s->Vertices();
      const auto& u = s->UV();
      for (size_t c = 0; c < 4; ++c) {
        size_t at = static_cast<size_t>(k) + c;
        vertices[at] = v[c];
        uv[at] = engine::Vector2(u[c].x, u[c].y);
        colors[at] = s->Color();
      }
      for (int i : quad) list.push_back(k + i);
      k += 4;
    }
    materials[g] = m_DrawGroups[g].front()->Material();
  }

  int groups = static_cast<int>(m_DrawGroups.size());
  if (groups != m_SubMeshCount) {
    m_SubMeshCount = groups;
    engine::DestroyImmediate(m_MeshRenderer.get());
    m_MeshRenderer = gameObject()->AddComponent<engine::MeshRenderer>();
  }

  mesh.SetSubMeshCount(groups);
  mesh.vertices = std::move(vertices);
  mesh.uv = std::move(uv);
  mesh.colors = std::move(colors);
  for (int g = 0; g < groups; ++g)
    mesh.SetTriangles(std::move(triangles[static_cast<size_t>(g)]), g);
  m_MeshRenderer->SetSharedMaterials(std::move(materials));
}
