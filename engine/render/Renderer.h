#pragma once
// Renderers as data: what would be drawn with which materials, in which sorting slot.
//
// Materials: `materials` holds the shared materials, one per sub-mesh. material() is this
// renderer's own copy of the first one, made on first access (named "<name> (Instance)"), so
// changing it leaves every other user of the shared material alone; sharedMaterial() is the
// shared one, unchanged. SetMaterial installs a material as this renderer's own without a copy.
// A copied renderer (a template instance) makes its own copy again on first access. A slot
// that is given another shared material later is shared again until the next access.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Bounds.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Mesh;

class Renderer : public Behaviour {
 public:
  std::vector<std::shared_ptr<Material>> materials;
  bool castShadows = true;
  bool receiveShadows = true;
  std::string sortingLayerName = "Default";
  int sortingLayerID = 0;
  int sortingOrder = 0;

  std::shared_ptr<Material> sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> m);
  // This renderer's own copy of the first material; a renderer without materials gets a new
  // default one.
  std::shared_ptr<Material> material();
  void SetMaterial(std::shared_ptr<Material> m);
  // Every slot as this renderer's own copy, made as material() makes the first.
  const std::vector<std::shared_ptr<Material>>& ownMaterials();
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> m);

  // World-space box of what this renderer draws.
  virtual Bounds bounds() const;
  // True when some active, enabled camera that draws this object's layer sees part of the
  // bounds (their centre or a corner inside its view).
  bool isVisible() const;

 protected:
  Renderer() = default;
  Renderer(const Renderer&) = default;
  // A box in this object's local space taken to world space.
  Bounds LocalToWorld(const Bounds& local) const;

 private:
  bool Owns(const std::shared_ptr<Material>& m) const;
  void MakeOwn(size_t slot);

  // The copies this renderer made or was given; a copied renderer owns none of them.
  struct Owned {
    std::vector<std::weak_ptr<Material>> list;
    Owned() = default;
    Owned(const Owned&) {}
    Owned& operator=(const Owned&) { return *this; }
  } owned_;
};

class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  // The mesh of the MeshFilter on the same object.
  Bounds bounds() const override;
};

class SkinnedMeshRenderer : public Renderer {
 public:
  SkinnedMeshRenderer() = default;
  std::shared_ptr<Mesh> sharedMesh;
  std::vector<Ref<Transform>> bones;
  Ref<Transform> rootBone;
  bool updateWhenOffscreen = false;
  Bounds bounds() const override;
};

}  // namespace engine
