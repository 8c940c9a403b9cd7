/*
 * Converts points between world, viewport and screen space and builds the matching matrices. World
 * points go into the camera's local space, then to viewport and through pixelRect to pixels; the
 * reverse chain undoes each step with the same aspect and field of view. Nothing is cached, so a
 * change to a public field or the transform shows in the next call. OnEnable and OnDisable keep
 * the RenderSystem list that main and allCameras read.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObjectCore.h"

namespace engine {
namespace {
// Keeps the divisions finite for points on the camera's own plane.
float NonZero(float v) {
  // Zero counts as positive, so a point exactly on the plane divides by 1e-7 and lands very far
  // off instead of at infinity.
  constexpr float kTiny = 1e-7f;
  if (v >= 0 && v < kTiny) return kTiny;
  if (v < 0 && v > -kTiny) return -kTiny;
  return v;
}
}  // namespace

float Camera::aspect() const {
  if (aspect_ > 0) return aspect_;
  Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Rect Camera::pixelRect() const {
  float w = static_cast<float>(targetTexture ? targetTexture->width : Screen::width());
  float h = static_cast<float>(targetTexture ? targetTexture->height : Screen::height());
  // Clamping the edges, not the size, cuts off what hangs over: x 0.5 with width 1 on an 800 pixel
  // target gives 400 to 800.
  float x0 = Mathf::Clamp01(rect.xMin()) * w, x1 = Mathf::Clamp01(rect.xMax()) * w;
  float y0 = Mathf::Clamp01(rect.yMin()) * h, y1 = Mathf::Clamp01(rect.yMax()) * h;
  return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

int Camera::pixelWidth() const { return Mathf::RoundToInt(pixelRect().width); }
int Camera::pixelHeight() const { return Mathf::RoundToInt(pixelRect().height); }

Vector3 Camera::LocalToViewport(const Vector3& local) const {
  float a = aspect();
  if (orthographic) {
    float h = NonZero(orthographicSize);
    return {0.5f + 0.5f * local.x / (h * a), 0.5f + 0.5f * local.y / h, local.z};
  }
  float t = Mathf::Tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
  float z = NonZero(local.z);
  // z * t is half the view's height at that depth: with 60 degrees and z 10 it is about 5.77, so y
  // 5.77 maps to 1. Behind the camera z is negative and x and y come out mirrored, so callers must
  // check the returned z, which is passed on unchanged.
  return {0.5f + 0.5f * local.x / (z * t * a), 0.5f + 0.5f * local.y / (z * t), local.z};
}

Vector3 Camera::ViewportToLocal(const Vector3& v) const {
  float a = aspect();
  float nx = v.x * 2 - 1, ny = v.y * 2 - 1;
  if (orthographic) return {nx * orthographicSize * a, ny * orthographicSize, v.z};
  float t = Mathf::Tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
  return {nx * v.z * t * a, ny * v.z * t, v.z};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  Transform* t = transform();
  Vector3 local = Quaternion::Inverse(t->rotation()) * (world - t->position());
  return LocalToViewport(local);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  Transform* t = transform();
  return t->position() + t->rotation() * ViewportToLocal(viewport);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
  Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
  Rect r = pixelRect();
  return {(s.x - r.x) / NonZero(r.width), (s.y - r.y) / NonZero(r.height), s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
  // The caller's z is ignored; the near plane sets the depth. In perspective that must not be
  // zero, or origin and camera position coincide and the ray has no direction.
  Vector3 origin = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, nearClipPlane));
  if (orthographic) return Ray(origin, transform()->forward());
  return Ray(origin, origin - transform()->position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Matrix4x4 Camera::projectionMatrix() const {
  float a = aspect();
  if (orthographic)
    return Matrix4x4::Ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize,
                            orthographicSize, nearClipPlane, farClipPlane);
  return Matrix4x4::Perspective(fieldOfView, a, nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
  Transform* t = transform();
  // The flip is applied first, because matrix space looks down -z while the transform looks along
  // +z. worldToCameraMatrix undoes this in reverse order, the flip being its own inverse.
  return Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()) *
         Matrix4x4::Scale(Vector3(1, 1, -1));
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  Transform* t = transform();
  return Matrix4x4::Scale(Vector3(1, 1, -1)) *
         Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()).inverse();
}

void Camera::OnEnable() { Runtime::Current().Get<RenderSystem>().AddCamera(this); }
void Camera::OnDisable() { Runtime::Current().Get<RenderSystem>().RemoveCamera(this); }

Camera* Camera::main() {
  for (Camera* c : Runtime::Current().Get<RenderSystem>().Cameras())
    if (c->gameObject()->CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() { return Runtime::Current().Get<RenderSystem>().Cameras(); }

}  // namespace engine
