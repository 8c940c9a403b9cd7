/*
 * Implements lazy material copies, world bounds and visibility for the renderer types. The slots
 * hold the materials while a separate list of weak references records which of them belong to this
 * renderer, so a slot counts as its own only while its material is in that list. The bounds()
 * overrides build a box, usually in local space and taken through LocalToWorld, and fall back to a
 * zero-size box at the object's position when there is nothing to show; isVisible tests that box
 * against the cameras.
 */
#include "engine/render/Renderer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObjectCore.h"

namespace engine {

std::shared_ptr<Material> Renderer::sharedMaterial() const {
  return materials.empty() ? nullptr : materials[0];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  if (materials.empty())
    materials.push_back(std::move(m));
  else
    materials[0] = std::move(m);
}

// Compares by identity. An expired entry locks to null and would match a null m, so both callers
// rule out null before asking.
bool Renderer::Owns(const std::shared_ptr<Material>& m) const {
  for (const auto& w : owned_.list)
    if (w.lock() == m) return true;
  return false;
}

// Works on a reference to the slot, so assigning m replaces the slot's material. A null slot gets
// a new default material, a shared one gets a copy, and one already owned is left alone, which
// makes repeated access return the same material.
void Renderer::MakeOwn(size_t slot) {
  std::shared_ptr<Material>& m = materials[slot];
  if (!m) {
    m = std::make_shared<Material>();
    m->name = "Default-Material (Instance)";
  } else if (!Owns(m)) {
    m = std::make_shared<Material>(*m);
    m->name += " (Instance)";
  } else {
    return;
  }
  // Drops records of materials that no longer exist before adding the new one, so the list does
  // not keep growing as slots are replaced and copied again.
  std::erase_if(owned_.list, [](const std::weak_ptr<Material>& w) { return w.expired(); });
  owned_.list.push_back(m);
}

std::shared_ptr<Material> Renderer::material() {
  // Adds a null slot, which MakeOwn then fills with a default material.
  if (materials.empty()) materials.emplace_back();
  MakeOwn(0);
  return materials[0];
}

const std::vector<std::shared_ptr<Material>>& Renderer::ownMaterials() {
  for (size_t i = 0; i < materials.size(); ++i) MakeOwn(i);
  return materials;
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
  // Passed by copy, not moved, because m is still needed for the ownership record below.
  SetSharedMaterial(m);
  if (m && !Owns(m)) owned_.list.push_back(m);
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> m) {
  materials = std::move(m);
}

Bounds Renderer::bounds() const { return Bounds(transform()->position(), Vector3::zero()); }

Bounds Renderer::LocalToWorld(const Bounds& local) const {
  Transform* t = transform();
  Vector3 lo = local.min(), hi = local.max();
  // Starts from corner 0, lo on each axis, so the loop begins at 1. Bits 0, 1 and 2 of i choose hi
  // for x, y and z: i = 5 gives (hi.x, lo.y, hi.z). All eight corners are taken because a rotation
  // can make any of them the outermost.
  Bounds out(t->TransformPoint(lo), Vector3::zero());
  for (int i = 1; i < 8; ++i)
    out.Encapsulate(t->TransformPoint(Vector3(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z)));
  return out;
}

bool Renderer::isVisible() const {
  if (!isActiveAndEnabled()) return false;
  Bounds b = bounds();
  Vector3 lo = b.min(), hi = b.max();
  Vector3 points[9] = {b.center};
  for (int i = 0; i < 8; ++i)
    points[i + 1] = Vector3(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
  const int layer = gameObject()->layer & 31;
  const int layerBit = 1 << layer;
  for (Camera* cam : Camera::allCameras()) {
    if (!(cam->cullingMask & layerBit)) continue;
    float cull = cam->layerCullDistances[static_cast<size_t>(layer)];
    // A cull distance of 0 or less leaves the far plane in charge. Planar culling shortens the
    // depth limit, so 50 against a far plane of 1000 gives 50; spherical culling keeps the far
    // plane and is tested below as straight distance from the eye.
    float far = cull > 0 && !cam->layerCullSpherical ? Mathf::Min(cull, cam->farClipPlane) : cam->farClipPlane;
    Vector3 eye = cam->transform()->position();
    for (const Vector3& p : points) {
      Vector3 v = cam->WorldToViewportPoint(p);
      if (v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1 && v.z >= cam->nearClipPlane && v.z <= far &&
          (!(cull > 0 && cam->layerCullSpherical) || Vector3::Distance(p, eye) <= cull))
        return true;
    }
  }
  return false;
}

Bounds MeshRenderer::bounds() const {
  auto* filter = GetComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh()) return Renderer::bounds();
  return LocalToWorld(filter->sharedMesh()->bounds);
}

Bounds SkinnedMeshRenderer::bounds() const {
  if (!sharedMesh) return Renderer::bounds();
  return LocalToWorld(sharedMesh->bounds);
}

Bounds SpriteRenderer::bounds() const {
  // Also guards the divisions below against a zero pixelsPerUnit.
  if (!sprite || sprite->pixelsPerUnit <= 0) return Renderer::bounds();
  Vector2 size(sprite->rect.width / sprite->pixelsPerUnit, sprite->rect.height / sprite->pixelsPerUnit);
  Vector2 pivot = sprite->pivot;
  if (flipX) pivot.x = 1 - pivot.x;
  if (flipY) pivot.y = 1 - pivot.y;
  // The box centre relative to the pivot. For a sprite 2 units wide, pivot.x = 0 puts the centre
  // at x = 1; flipX turns that pivot into 1 and the centre moves to -1.
  Vector3 center((0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0);
  return LocalToWorld(Bounds(center, Vector3(size.x, size.y, 0)));
}

void LineRenderer::SetPosition(int index, const Vector3& p) {
  if (index < 0 || index >= positionCount()) {
    Debug::LogError("LineRenderer.SetPosition: index " + std::to_string(index) + " is outside the " +
                    std::to_string(positionCount()) + " points");
    return;
  }
  positions[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    Debug::LogError("LineRenderer.GetPosition: index " + std::to_string(index) + " is outside the " +
                    std::to_string(positionCount()) + " points");
    return Vector3::zero();
  }
  return positions[static_cast<size_t>(index)];
}

Bounds LineRenderer::bounds() const {
  if (positions.empty()) return Renderer::bounds();
  Transform* t = transform();
  auto world = [&](const Vector3& p) { return useWorldSpace ? p : t->TransformPoint(p); };
  Bounds out(world(positions[0]), Vector3::zero());
  for (const Vector3& p : positions) out.Encapsulate(world(p));
  // The wider end pads the whole box. It is added after the points are in world space, so the
  // object's scale does not affect it.
  float w = Mathf::Max(startWidth, endWidth);
  out.Expand(w);
  return out;
}

}  // namespace engine
