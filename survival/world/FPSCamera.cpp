/*
 * Places the camera for the current view, then sways the hands from how far the body and rig
 * turned since the last frame. The view flags, aimOffset and zooming are set from outside and read
 * here each frame. Start must record the hands' resting position and the first directions before
 * Update can compare against them.
 */
#include "survival/world/FPSCamera.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObjectCore.h"
#include "survival/world/ItemSticker.h"

using engine::Vector3;

void FPSCamera::Start() {
  if (ItemSticker* hands = FPSItemView.get()) positionTmpOffset = hands->transform()->localPosition();
  rootDirTmp = transform()->root()->forward();
  fpsDirTmp = transform()->forward();
  isThirdViewTmp = IsThirdView;
}

void FPSCamera::Update() {
  ItemSticker* hands = FPSItemView.get();
  // Without the hands nothing below runs, the camera placement included.
  if (!hands) return;
  const float dt = engine::Time::deltaTime();
  engine::Transform* cam = MainCamera ? MainCamera->transform() : nullptr;
  engine::Transform* root = transform()->root();

  if (FirstPerson()) {
    if (cam) cam->SetLocalPosition(Vector3::zero());
    hands->transform()->SetLocalScale(Vector3::one());
    if (RayPointer) RayPointer->SetRotation(transform()->rotation());
  } else {
    const float side = ThirdViewOffset.x * static_cast<float>(ThirdViewInvert);
    Vector3 target(side, ThirdViewOffset.y, ThirdViewOffset.z * ThirdViewZoomMult);
    if (IsFreeView) target = Vector3(FreeViewOffset.x * static_cast<float>(ThirdViewInvert), FreeViewOffset.y, FreeViewOffset.z);
    if (cam) {
      const Vector3 origin = transform()->position() + transform()->right() * side;
      // The camera's present distance, not the wanted one. Coming straight from first person it
      // can be 0; then no ray is cast and the camera simply eases outwards.
      const float reach = (cam->position() - transform()->position()).magnitude();
      bool blocked = false;
      if (!IsFreeView && reach > 0)
        for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(origin, -transform()->forward(), reach)) {
          // The character's own colliders share this root and must not count as walls.
          if (!hit.collider || hit.collider->transform()->root() == root) continue;
          cam->SetPosition(hit.point);
          blocked = true;
          break;
        }
      // Skipped when blocked, as easing would move the camera off the hit point. At 60 frames a
      // second it covers half the remaining way each frame.
      if (!blocked) cam->SetLocalPosition(Vector3::Lerp(cam->localPosition(), target, dt * 30));
    }
    hands->transform()->SetLocalScale(Vector3::zero());
  }

  // Sent only when IsThirdView itself changes; looking through a scope in third person sends
  // nothing.
  if (IsThirdView != isThirdViewTmp) {
    root->gameObject()->SendMessageUpwards("OnViewChanged", {}, engine::SendMessageOptions::DontRequireReceiver);
    isThirdViewTmp = IsThirdView;
  }

  const Vector3 rootDir = root->forward();
  const Vector3 fpsDir = transform()->forward();
  // Zero when the body has not turned. A 10 degree turn to the right gives about -0.17, and with a
  // sway of 0.4 the target is about -0.07.
  const float h = Vector3::Dot(root->right().normalized(), rootDirTmp.normalized());
  const float v = Vector3::Dot(transform()->up().normalized(), fpsDirTmp.normalized());
  const bool aiming = aimOffset != Vector3::zero();
  const float ht = aiming ? 0 : h * HorizonSway;
  const float vt = aiming ? 0 : v * VerticalSway;
  // The factor is capped at 1 so that a frame longer than 0.1 seconds cannot overshoot the target.
  rootDirHDot += (ht - rootDirHDot) * std::min(1.0f, dt * 10);
  rootDirVDot += (vt - rootDirVDot) * std::min(1.0f, dt * 10);
  swayOffset = Vector3(rootDirHDot, rootDirVDot, swayOffset.z);
  hands->transform()->SetLocalPosition(
      Vector3::Lerp(hands->transform()->localPosition(), positionTmpOffset - swayOffset + aimOffset, dt * 5));
  // Stored last, because the sway above needs the previous frame's directions.
  rootDirTmp = rootDir;
  fpsDirTmp = fpsDir;
}
