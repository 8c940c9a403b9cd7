#pragma once
// The screen's one dynamic mesh, built from the quads its UIManager collected, in draw order,
// with one sub-mesh per run of consecutive quads that share a material. Runs follow draw order
// rather than material alone (A, B, A gives three sub-meshes), so the stacking on screen is
// exactly the order in which the controls drew. The mesh is rebuilt, into the buffers it already
// has, only when the quads drawn or one of them changed since the last build; the renderer is
// replaced only when the number of runs changes from one rebuild to the next.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "uikit/Sprite.h"

class UIMesh : public engine::Behaviour {
 public:
  UIMesh() = default;

  // Puts its object at the origin on the render layer and adds the mesh filter and a renderer
  // that neither casts nor receives shadows. Called once by the UIManager.
  void Initialize(int layer);
  // Rebuilds the mesh from this frame's quads when they changed; called by the UIManager after
  // its controls drew.
  void DoLateUpdate();

  // This frame's quads, not owned; they must outlive the next DoLateUpdate.
  void Add(Sprite* sprite) { m_Sprites.push_back(sprite); }
  void Remove(Sprite* sprite);
  void RemoveAll() { m_Sprites.clear(); }
  const std::vector<Sprite*>& Sprites() const { return m_Sprites; }

  int Layer() const { return m_Layer; }
  engine::MeshFilter* GetMeshFilter() const { return m_MeshFilter.get(); }
  engine::MeshRenderer* GetMeshRenderer() const { return m_MeshRenderer.get(); }
  // Material runs of the last rebuild; -1 before the first non-empty one.
  int SubMeshCount() const { return m_SubMeshCount; }

 private:
  // Whether the mesh already shows this frame's quads as they are.
  bool Unchanged(const engine::Mesh& mesh) const;
  void Rebuild(engine::Mesh& mesh);

  int m_Layer = 0;
  engine::Ref<engine::MeshFilter> m_MeshFilter;
  engine::Ref<engine::MeshRenderer> m_MeshRenderer;
  std::vector<Sprite*> m_Sprites;
  int m_SubMeshCount = -1;

  // What the last build was made from: the quads with their revisions, the mesh, and the runs
  // (quads per run and their materials) that its sub-meshes and renderer hold.
  struct Built {
    const Sprite* sprite;
    uint64_t revision;
  };
  std::vector<Built> m_Built;
  const engine::Mesh* m_BuiltMesh = nullptr;
  uint64_t m_BuiltAt = 0;  // Sprite::LastRevision() then
  std::vector<size_t> m_RunSizes, m_BuiltRunSizes;
  std::vector<std::shared_ptr<engine::Material>> m_RunMaterials, m_BuiltMaterials;
  bool m_RunsBuilt = false;
};
