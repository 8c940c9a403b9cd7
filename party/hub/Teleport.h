#pragma once
// Moves a "Player" that enters its 3D trigger to Local's position (rotation unchanged).
#include "engine/physics/Collider.h"
#include "engine/scene/GameObjectCore.h"

class Teleport : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Local;
  void OnTriggerEnter(engine::Collider& other) override;
};
