#pragma once
// Puts a visible wheel where its wheel collider touches the ground and spins it with the wheel,
// leaving skid marks while it slides sideways.
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObjectCore.h"

class WheelAlignment : public engine::Behaviour {
 public:
  engine::Ref<engine::WheelCollider> CorrespondingCollider;
  engine::Ref<engine::GameObject> SlipPrefab;
  float RotationValue = 0;  // degrees

  void Update() override;
};
