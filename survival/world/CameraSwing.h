#pragma once
// A slow back-and-forth swing of a camera or prop.
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

class CameraSwing : public engine::Behaviour {
 public:
  engine::Vector3 Speed = engine::Vector3(0, 0.01f, 0);

  void Update() override;
};
