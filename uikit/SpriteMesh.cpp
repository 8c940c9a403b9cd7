/*
 * Rebuilds one mesh from the sprite list in every late frame step, so changes to a sprite show up
 * without any notice to this class. A first pass sorts the drawable sprites into groups by layer
 * and material and counts them; a second pass writes four vertices per sprite and one index list
 * per group. The groups hold the caller's raw sprite pointers, so a sprite has to be removed from
 * the list before it is deleted.
 */
#include "uikit/SpriteMesh.h"

#include <algorithm>

#include "engine/core/Quaternion.h"
#include "engine/scene/GameObjectCore.h"

void SpriteMesh::Initialize(int layer, int maxSpriteLayer) {
  engine::Transform* t = transform();
  t->SetPosition(engine::Vector3(0, 0, 0));
  t->SetRotation(engine::Quaternion::identity());
  t->SetLocalScale(engine::Vector3(1, 1, 1));
  m_Layer = layer;
  gameObject()->layer = layer;
  m_MeshFilter = gameObject()->AddComponent<engine::MeshFilter>();
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = "SpriteMesh";
  mesh->MarkDynamic();
  m_MeshFilter->SetMesh(std::move(mesh));
  m_MeshRenderer = gameObject()->AddComponent<engine::MeshRenderer>();
  m_MeshRenderer->castShadows = false;
  m_MeshRenderer->receiveShadows = false;
  m_Sprites.clear();
  // A negative count becomes 0; otherwise the cast below would turn it into a huge size. With 0
  // layers no sprite passes the range test in LateUpdate.
  m_MaxSpriteLayer = std::max(maxSpriteLayer, 0);
  m_SpritesGroup.assign(static_cast<size_t>(m_MaxSpriteLayer), {});
}

void SpriteMesh::Remove(Sprite* sprite) {
  auto it = std::find(m_Sprites.begin(), m_Sprites.end(), sprite);
  if (it != m_Sprites.end()) m_Sprites.erase(it);
}

void SpriteMesh::LateUpdate() {
  if (!m_MeshFilter || !m_MeshRenderer) return;
  engine::Mesh& mesh = *m_MeshFilter->mesh();
  // Cleared before the test for an empty list, so that removing the last sprite also removes its
  // picture.
  mesh.Clear();
  if (m_Sprites.empty()) return;

  // Only the inner lists are emptied. The outer vector keeps its m_MaxSpriteLayer entries, which
  // the indexing below relies on.
  for (auto& layer : m_SpritesGroup) layer.clear();
  size_t n = 0, groups = 0;
  for (Sprite* s : m_Sprites) {
    // Skipped sprites stay in the list and are tested again next frame. They are not counted in n,
    // which sizes the vertex arrays.
    if (!s || s->Layer() < 0 || s->Layer() >= m_MaxSpriteLayer || !s->Material()) continue;
    std::vector<Group>& layer = m_SpritesGroup[static_cast<size_t>(s->Layer())];
    auto it = std::find_if(layer.begin(), layer.end(),
                           [&](const Group& g) { return g.first == s->Material(); });
    if (it == layer.end()) {
      layer.emplace_back(s->Material(), std::vector<Sprite*>{});
      // emplace_back may move the storage and invalidate the iterator, so it is taken again.
      it = layer.end() - 1;
      ++groups;
    }
    it->second.push_back(s);
    ++n;
  }

  std::vector<engine::Vector3> vertices(4 * n);
  std::vector<engine::Vector2> uv(4 * n);
  std::vector<engine::Color> colors(4 * n);
  std::vector<std::vector<int>> triangles;
  std::vector<std::shared_ptr<engine::Material>> materials;
  triangles.reserve(groups);
  materials.reserve(groups);
  const auto& quad = Sprite::Triangles();
  int k = 0;
  for (const std::vector<Group>& layer : m_SpritesGroup) {
    for (const Group& g : layer) {
      std::vector<int> list;
      list.reserve(6 * g.second.size());
      for (Sprite* s : g.second) {
        const auto& v = s->Vertices();
        const auto& u = s->UV();
        for (size_t c = 0; c < 4; ++c) {
          size_t at = static_cast<size_t>(k) + c;
          vertices[at] = v[c];
          uv[at] = engine::Vector2(u[c].x, u[c].y);
          colors[at] = s->Color();
        }
        // The quad's indices count from 0, so they are shifted by the vertices already written:
        // for the third sprite k is 8, and index 2 becomes 10.
        for (int i : quad) list.push_back(k + i);
        k += 4;
      }
      // Both lists grow together, so sub-mesh g is paired with material g.
      triangles.push_back(std::move(list));
      materials.push_back(g.first);
    }
  }

  mesh.SetSubMeshCount(static_cast<int>(groups));
  mesh.vertices = std::move(vertices);
  mesh.uv = std::move(uv);
  mesh.colors = std::move(colors);
  for (size_t g = 0; g < triangles.size(); ++g)
    mesh.SetTriangles(std::move(triangles[g]), static_cast<int>(g));
  m_MeshRenderer->SetSharedMaterials(std::move(materials));
}
