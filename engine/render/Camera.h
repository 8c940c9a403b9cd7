#pragma once
// A camera as data: its projection, viewport and the conversions between world, viewport and
// screen points that game code makes. Nothing is drawn headless.
//
// Spaces: screen points are pixels from the lower-left corner of the screen, with z the
// distance in world units in front of the camera; viewport points are 0..1 across the camera's
// own rectangle, z likewise. The camera looks along its transform's forward (+z); its scale is
// ignored.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "engine/core/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

struct Texture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Behaviour {
 public:
  bool orthographic = false;
  float orthographicSize = 5;  // half the view's height in world units
  float fieldOfView = 60;      // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;             // cameras draw in increasing depth
  int cullingMask = -1;        // layers drawn, one bit per layer
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor = Color(0.19215687f, 0.3019608f, 0.4745098f, 0);
  Rect rect = Rect(0, 0, 1, 1);  // normalised viewport on the screen
  // Per layer, the distance beyond which objects of that layer are not drawn; 0 uses the far
  // plane. Renderer::isVisible honours it.
  std::array<float, 32> layerCullDistances{};
  // When set, the distances are measured from the camera's position, not along its forward.
  bool layerCullSpherical = false;
  // When set, the camera draws into this texture and its pixel size is the texture's.
  std::shared_ptr<Texture> targetTexture;

  // Width over height of the view: the pixel rectangle's unless SetAspect fixed one.
  float aspect() const;
  void SetAspect(float a) { aspect_ = a; }
  void ResetAspect() { aspect_ = 0; }

  // The viewport in pixels of the screen (or target texture), clamped to it.
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;

  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // From the near plane through the screen point, away from the camera.
  Ray ScreenPointToRay(const Vector3& screen) const;
  Ray ViewportPointToRay(const Vector3& viewport) const;

  // Clip-space projection (OpenGL convention) and the view matrix that looks down -z, as
  // shaders would get them. Used with each other they agree with the conversions above.
  Matrix4x4 projectionMatrix() const;
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 cameraToWorldMatrix() const;

  // The first active, enabled camera on an object tagged "MainCamera", in scene order; null
  // when there is none.
  static Camera* main();
  // Every active, enabled camera in scene order.
  static std::vector<Camera*> allCameras();
  static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Camera-local point (x right, y up, z forward) to viewport, and back.
  Vector3 LocalToViewport(const Vector3& local) const;
  Vector3 ViewportToLocal(const Vector3& viewport) const;
  float aspect_ = 0;
};

}  // namespace engine
