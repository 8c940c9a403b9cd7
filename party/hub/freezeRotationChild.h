#pragma once
// Keeps its world rotation while its parent turns.
#include "engine/core/Quaternion.h"
#include "engine/scene/GameObjectCore.h"

class freezeRotationChild : public engine::Behaviour {
 public:
  engine::Quaternion iniRot = engine::Quaternion::identity();
  void Awake() override { iniRot = transform()->rotation(); }
  void LateUpdate() override { transform()->SetRotation(iniRot); }
};
