#pragma once
// The 3D twin of GameObjectSens: a sphere query around the sensor, nearest first.
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObjectCore.h"

class GameObjectSens3D : public engine::Behaviour {
 public:
  float checkRadius = 0;
  engine::LayerMask CheckLayers;
  engine::Ref<engine::GameObject> Puck;
  std::vector<engine::Ref<engine::Collider>> Colliders;

  void Update() override;
};
