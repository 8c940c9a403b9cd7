#pragma once
// A billboard: turns its forward axis to the main camera, at most every 0.02 s.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

class LookAtCameraScript : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::Transform> cameraTransform;
  float lastUpdateTime = 0;
};
