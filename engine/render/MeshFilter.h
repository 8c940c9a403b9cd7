#pragma once
// Holds the mesh that a MeshRenderer on the same object draws. mesh() is this filter's own copy
// of the shared mesh, made on first access (or a new empty mesh when there is none), so editing
// it leaves other users alone; sharedMesh() is the shared one. SetMesh installs a mesh as this
// filter's own without a copy.
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class MeshFilter : public Component {
 public:
  MeshFilter() = default;
  MeshFilter(const MeshFilter& other) : Component(other), mesh_(other.mesh_) {}

  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> m) {
    mesh_ = std::move(m);
    owned_ = false;
  }
  const std::shared_ptr<Mesh>& mesh() {
    if (!mesh_) {
      mesh_ = std::make_shared<Mesh>();
    } else if (!owned_) {
      mesh_ = std::make_shared<Mesh>(*mesh_);
      mesh_->name += " Instance";
    }
    owned_ = true;
    return mesh_;
  }
  void SetMesh(std::shared_ptr<Mesh> m) {
    mesh_ = std::move(m);
    owned_ = true;
  }

 private:
  std::shared_ptr<Mesh> mesh_;
  bool owned_ = false;
};

}  // namespace engine
