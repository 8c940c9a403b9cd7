#pragma once
// The camera rig in the character's children: in first person the camera sits in the eyes and
// the hands show; in third person it stays behind the shoulder (kept out of walls) and the hands
// hide; the free view pulls it far back. It also sways the hands as the body and rig turn.
#include <cstdint>

#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class ItemSticker;

class FPSCamera : public engine::Behaviour {
 public:
  engine::Vector3 ThirdViewOffset = engine::Vector3(1, 0, -2);  // behind the right shoulder
  engine::Vector3 FreeViewOffset = engine::Vector3(0, 0, -10);
  float ThirdViewZoomMult = 1;
  int32_t ThirdViewInvert = 1;  // 1 right shoulder, -1 left
  engine::Ref<engine::Camera> MainCamera;
  engine::Ref<ItemSticker> FPSItemView;      // the first-person equipment point
  engine::Ref<engine::Transform> RayPointer;  // where every interaction and shot aims from
  float HorizonSway = 0.4f;
  float VerticalSway = 0.4f;
  engine::Vector3 aimOffset;
  bool IsThirdView = false;
  bool IsFreeView = false;
  bool zooming = false;
  bool hideWhenScoping = false;
  engine::Vector3 swayOffset;
  engine::Vector3 positionTmpOffset;  // the hands' local position at start
  engine::Vector3 rootDirTmp, fpsDirTmp;
  float rootDirHDot = 0, rootDirVDot = 0;
  bool isThirdViewTmp = false;

  void Aim(const engine::Vector3& offset) { aimOffset = offset; }
  void Zoom() {}
  // First person now: not third person, or aiming through a scope.
  bool FirstPerson() const { return !IsThirdView || (zooming && hideWhenScoping); }

  void Start() override;
  void Update() override;
};
