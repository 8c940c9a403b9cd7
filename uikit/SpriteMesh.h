#pragma once
// The one dynamic mesh of a 2D sprite scene. Unlike the screens' UIMesh, which keeps the draw
// order of its controls, it sorts its sprites by sprite layer (layer 0 at the bottom) and
// groups them by material within a layer: one sub-mesh per (layer, material) pair. Within a
// layer, materials come in the order they first appear; sprites of one material keep the
// order of the list. It rebuilds in the late frame step; the renderer is never replaced.
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "uikit/Sprite.h"

class SpriteMesh : public engine::Behaviour {
 public:
  SpriteMesh() = default;

  // Puts its object at the origin on the render layer and adds the mesh filter and a renderer
  // that neither casts nor receives shadows; sprites of layers 0 to maxSpriteLayer - 1 draw.
  void Initialize(int layer, int maxSpriteLayer);

  // Sprites are not owned and must outlive their stay in the list. A sprite added twice draws
  // twice; Remove takes out its first occurrence.
  void Add(Sprite* sprite) { m_Sprites.push_back(sprite); }
  void Remove(Sprite* sprite);
  void RemoveAll() { m_Sprites.clear(); }
  const std::vector<Sprite*>& Sprites() const { return m_Sprites; }

  int Layer() const { return m_Layer; }
  int MaxSpriteLayer() const { return m_MaxSpriteLayer; }
  engine::MeshFilter* GetMeshFilter() const { return m_MeshFilter.get(); }
  engine::MeshRenderer* GetMeshRenderer() const { return m_MeshRenderer.get(); }

  // Rebuilds the mesh from the list.
  void LateUpdate() override;

 private:
  using Group = std::pair<std::shared_ptr<engine::Material>, std::vector<Sprite*>>;

  int m_Layer = 0;
  engine::Ref<engine::MeshFilter> m_MeshFilter;
  engine::Ref<engine::MeshRenderer> m_MeshRenderer;
  std::vector<Sprite*> m_Sprites;
  int m_MaxSpriteLayer = 0;
  std::vector<std::vector<Group>> m_SpritesGroup;  // per sprite layer
};
